#include "core/empreinte.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

QByteArray sha256(const QByteArray& donnees) {
    QByteArray resume(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    SHA256(reinterpret_cast<const unsigned char*>(donnees.constData()),
           static_cast<size_t>(donnees.size()), reinterpret_cast<unsigned char*>(resume.data()));
    return resume;
}

QString empreinteSha256(const QByteArray& donnees) {
    return QString::fromLatin1(sha256(donnees).toHex());
}

Sha256Progressif::Sha256Progressif() : m_contexte(EVP_MD_CTX_new()) {
    EVP_DigestInit_ex(m_contexte, EVP_sha256(), nullptr);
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
