#include "core/empreinte.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

namespace {

// The algorithm is looked up once, and each thread keeps one context for its hashes: the
// journal's check hashes millions of short texts.
const EVP_MD* algorithmeSha256() {
    static EVP_MD* const algorithme = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return algorithme;
}

} // namespace

QByteArray sha256(const QByteArray& donnees) {
    thread_local const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexte(
        EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    QByteArray resume(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    unsigned int longueur = 0;
    EVP_DigestInit_ex2(contexte.get(), algorithmeSha256(), nullptr);
    EVP_DigestUpdate(contexte.get(), donnees.constData(), static_cast<size_t>(donnees.size()));
    EVP_DigestFinal_ex(contexte.get(), reinterpret_cast<unsigned char*>(resume.data()), &longueur);
    return resume;
}

QString empreinteSha256(const QByteArray& donnees) {
    return QString::fromLatin1(sha256(donnees).toHex());
}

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
    unsigned char resume[EVP_MAX_MD_SIZE];
    unsigned int longueur = 0;
    EVP_DigestFinal_ex(m_contexte, resume, &longueur);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(resume), static_cast<int>(longueur)).toHex());
}
