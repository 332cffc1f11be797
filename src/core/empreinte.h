#pragma once

#include <QByteArray>
#include <QString>

// SHA-256 of `donnees`, as 64 lower-case hexadecimal digits.
QString empreinteSha256(const QByteArray& donnees);
// The raw 32 bytes.
QByteArray sha256(const QByteArray& donnees);

// A SHA-256 fed piece by piece.
class Sha256Progressif {
public:
    Sha256Progressif();
    ~Sha256Progressif();
    Sha256Progressif(const Sha256Progressif&) = delete;
    Sha256Progressif& operator=(const Sha256Progressif&) = delete;

    void ajouter(const QByteArray& donnees);
    // The hash of everything given, in hexadecimal; the object is then spent.
    QString terminer();

private:
    struct evp_md_ctx_st* m_contexte;
};
