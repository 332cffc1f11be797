/*
 * Computes SHA-256 with OpenSSL's EVP interface, either in one shot (raw bytes or hexadecimal) or
 * over several pieces hashed in sequence without joining them. Every one-shot path goes through
 * hacher, which reuses the algorithm fetched once and a context kept per thread. hacherMorceaux
 * hashes slices of one buffer, one digest per slice. Sha256Progressif holds its own context for
 * data fed over time.
 */
#include "core/empreinte.h"

#include "core/hachageparlots.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

namespace {

// The algorithm is looked up once, and each thread keeps one context for its hashes: the
// journal's check hashes millions of short texts.
const EVP_MD* algorithmeSha256() {
    // The static initialisation runs once, even with several threads. The fetched algorithm is
    // shared and never freed.
    static EVP_MD* const algorithme = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return algorithme;
}

// Hashes the pieces into `resume` (32 bytes).
void hacher(std::initializer_list<QByteArrayView> morceaux, unsigned char* resume) {
    // One context per thread, because a context cannot serve two threads at once.
    // EVP_DigestInit_ex2 resets it on each call, so no state carries from one hash to the next.
    thread_local const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexte(
        EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned int longueur = 0;
    EVP_DigestInit_ex2(contexte.get(), algorithmeSha256(), nullptr);
    for (const QByteArrayView morceau : morceaux)
        EVP_DigestUpdate(contexte.get(), morceau.data(), static_cast<size_t>(morceau.size()));
    EVP_DigestFinal_ex(contexte.get(), resume, &longueur);
}

} // namespace

QByteArray sha256(const QByteArray& donnees) {
    // Left uninitialised because hacher fills all 32 bytes.
    QByteArray resume(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    hacher({donnees}, reinterpret_cast<unsigned char*>(resume.data()));
    return resume;
}

std::array<unsigned char, 32> sha256Morceaux(std::initializer_list<QByteArrayView> morceaux) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> resume;
    hacher(morceaux, resume.data());
    return resume;
}

std::array<char, 64> empreinteMorceaux(std::initializer_list<QByteArrayView> morceaux) {
    return enHexadecimal(sha256Morceaux(morceaux));
}

std::array<char, 64> enHexadecimal(const std::array<unsigned char, 32>& resume) {
    static constexpr char chiffres[] = "0123456789abcdef";
    std::array<char, 64> hexadecimal;
    for (size_t i = 0; i < SHA256_DIGEST_LENGTH; ++i) {
        // The high half of each byte comes first: byte 0xA7 gives "a7".
        hexadecimal[2 * i] = chiffres[resume[i] >> 4];
        hexadecimal[2 * i + 1] = chiffres[resume[i] & 0x0f];
    }
    return hexadecimal;
}

QString empreinteSha256(const QByteArray& donnees) {
    return QString::fromLatin1(sha256(donnees).toHex());
}

// The context is ready from construction, so ajouter may be called at once. terminer ends it.
Sha256Progressif::Sha256Progressif() : m_contexte(EVP_MD_CTX_new()) {
    EVP_DigestInit_ex2(m_contexte, algorithmeSha256(), nullptr);
}

Sha256Progressif::~Sha256Progressif() {
    EVP_MD_CTX_free(m_contexte);
}

void Sha256Progressif::ajouter(const QByteArray& donnees) {
    EVP_DigestUpdate(m_contexte, donnees.constData(), static_cast<size_t>(donnees.size()));
}

QString Sha256Progressif::terminer() {
    // Sized for any digest; for SHA-256, longueur comes back as 32, which gives 64 hex digits.
    unsigned char resume[EVP_MAX_MD_SIZE];
    unsigned int longueur = 0;
    EVP_DigestFinal_ex(m_contexte, resume, &longueur);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(resume), static_cast<int>(longueur)).toHex());
}

void hacherMorceaux(const std::string& octets, const std::vector<Morceau>& morceaux,
                    std::vector<std::array<unsigned char, 32>>& resumes) {
    // resumes[i] matches morceaux[i]. Each piece's debut and fin must lie within octets, with
    // debut no greater than fin.
    resumes.resize(morceaux.size());
    for (size_t i = 0; i < morceaux.size(); ++i)
        hacher({QByteArrayView(octets.data() + morceaux[i].debut,
                               qsizetype(morceaux[i].fin - morceaux[i].debut))},
               resumes[i].data());
}
