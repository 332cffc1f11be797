/*
 * Keeps the shop's Ed25519 private key in a PEM file through OpenSSL, signs with it, checks
 * signatures, and formats public-key fingerprints. chargerOuCreer reads the key file, or generates
 * a key and writes it there. It refuses a key file that group or others can access. It then hands
 * the EVP_PKEY to a CleSignature, whose destructor frees it. Memory BIOs carry PEM text between
 * OpenSSL and QByteArray, each freed by the Bio wrapper at the end of its scope.
 */
#include "journal/clesignature.h"

#include "core/empreinte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

// The pointer that BIO_get_mem_data returns belongs to the BIO, so the bytes are copied here,
// before the caller frees the BIO.
QByteArray contenuBio(BIO* bio) {
    char* donnees = nullptr;
    const long taille = BIO_get_mem_data(bio, &donnees);
    return QByteArray(donnees, static_cast<qsizetype>(taille));
}

EVP_PKEY* lireClePrivee(const QByteArray& pem) {
    // The memory BIO reads the QByteArray in place; the key is parsed before the BIO is freed. The
    // result is null when the text holds no readable private key.
    Bio bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())), BIO_free);
    return PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr);
}

// The caller owns the key returned; it is null when the context or the generation fails.
EVP_PKEY* nouvelleCle() {
    EVP_PKEY* cle = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> contexte(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
    if (!contexte || EVP_PKEY_keygen_init(contexte.get()) <= 0 ||
        EVP_PKEY_keygen(contexte.get(), &cle) <= 0)
        return nullptr;
    return cle;
}

// Written under a name of its own, readable by its owner only from its creation on.
bool ecrireClePrivee(EVP_PKEY* cle, const QString& fichier) {
    // No cipher and no passphrase are given, so the PEM is unencrypted; the file's permissions are
    // its only protection.
    Bio bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!PEM_write_bio_PrivateKey(bio.get(), cle, nullptr, nullptr, 0, nullptr, nullptr))
        return false;
    // The key's folder may not exist yet at first use.
    if (!QDir().mkpath(QFileInfo(fichier).absolutePath()))
        return false;
    QFile sortie(fichier);
    const QByteArray pem = contenuBio(bio.get());
    // NewOnly fails when the file exists, so an existing key is never overwritten. The permissions
    // are set at creation, so the file never exists with wider rights. A short write or a failed
    // flush counts as failure.
    return sortie.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFile::ReadOwner | QFile::WriteOwner) &&
           sortie.write(pem) == pem.size() && sortie.flush();
}

} // namespace

Resultat<std::shared_ptr<CleSignature>> CleSignature::chargerOuCreer(const QString& fichier) {
    using R = Resultat<std::shared_ptr<CleSignature>>;
    QFile lu(fichier);
    EVP_PKEY* cle = nullptr;
    if (lu.exists()) {
        if (!lu.open(QIODevice::ReadOnly) || !(cle = lireClePrivee(lu.readAll())))
            return R::echec(
                QStringLiteral("La clé de la boutique « %1 » n'a pas pu être lue.").arg(fichier));
        // Any read or write bit for group or others refuses the key. It is freed here because no
        // object takes it.
        if (lu.permissions() &
            (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)) {
            EVP_PKEY_free(cle);
            return R::echec(
                QStringLiteral("La clé de la boutique « %1 » est lisible par d'autres que son "
                               "propriétaire : elle n'est pas utilisée.")
                    .arg(fichier));
        }
    } else if (!(cle = nouvelleCle()) || !ecrireClePrivee(cle, fichier)) {
        // cle is null when generation failed, and EVP_PKEY_free does nothing on null. When only
        // the write failed, the new key is discarded.
        EVP_PKEY_free(cle);
        return R::echec(
            QStringLiteral("La clé de la boutique « %1 » n'a pas pu être créée.").arg(fichier));
    }
    // The constructor is private, so the shared_ptr is built from a plain new. The key's ownership
    // passes to the object.
    return {std::shared_ptr<CleSignature>(new CleSignature(cle)), {}, false};
}

CleSignature::~CleSignature() {
    EVP_PKEY_free(m_cle);
}

QByteArray CleSignature::signer(const QByteArray& donnees) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexte(EVP_MD_CTX_new(),
                                                                     EVP_MD_CTX_free);
    // An Ed25519 signature is 64 bytes. taille goes in as the buffer's size and comes back as the
    // length written. The digest is null because Ed25519 signs the whole message in one call.
    QByteArray signature(64, '\0');
    size_t taille = static_cast<size_t>(signature.size());
    if (!contexte || EVP_DigestSignInit(contexte.get(), nullptr, nullptr, nullptr, m_cle) <= 0 ||
        EVP_DigestSign(contexte.get(), reinterpret_cast<unsigned char*>(signature.data()), &taille,
                       reinterpret_cast<const unsigned char*>(donnees.constData()),
                       static_cast<size_t>(donnees.size())) <= 0)
        return {};
    return signature.left(static_cast<qsizetype>(taille));
}

// The public half is derived from the private key and written as PEM; an empty array means the
// write failed.
QByteArray CleSignature::clePublique() const {
    Bio bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!PEM_write_bio_PUBKEY(bio.get(), m_cle))
        return {};
    return contenuBio(bio.get());
}

QString fichierCleBoutique() {
    // An empty PLIXOR_CLE_DIR counts as unset.
    const QByteArray dossier = qgetenv("PLIXOR_CLE_DIR");
    const QString racine =
        dossier.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  QStringLiteral("/plixor-boucherie")
            : QFile::decodeName(dossier);
    return QDir(racine).filePath(QStringLiteral("cle-archives.pem"));
}

bool signatureValide(const QByteArray& clePem, const QByteArray& donnees,
                     const QByteArray& signature) {
    Bio bio(BIO_new_mem_buf(clePem.constData(), static_cast<int>(clePem.size())), BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> cle(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexte(EVP_MD_CTX_new(),
                                                                     EVP_MD_CTX_free);
    // The key must be Ed25519, so a PEM of another key type never checks. Only a return of exactly
    // 1 counts, since errors are zero or negative.
    return cle && EVP_PKEY_get_id(cle.get()) == EVP_PKEY_ED25519 && contexte &&
           EVP_DigestVerifyInit(contexte.get(), nullptr, nullptr, nullptr, cle.get()) > 0 &&
           EVP_DigestVerify(contexte.get(),
                            reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(donnees.constData()),
                            static_cast<size_t>(donnees.size())) == 1;
}

// The SHA-256 of the PEM text, in hexadecimal: 64 characters give 16 groups of four, joined by
// single spaces.
QString empreinteCle(const QByteArray& clePem) {
    const QString hexa = empreinteSha256(clePem);
    QStringList groupes;
    for (qsizetype i = 0; i < hexa.size(); i += 4)
        groupes.append(hexa.mid(i, 4));
    return groupes.join(QLatin1Char(' '));
}
