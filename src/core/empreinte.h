#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <initializer_list>

// SHA-256 of `donnees`, as 64 lower-case hexadecimal digits.
QString empreinteSha256(const QByteArray& donnees);
// The raw 32 bytes.
QByteArray sha256(const QByteArray& donnees);

// SHA-256 of the pieces one after the other, as 64 lower-case hexadecimal digits, made
// without a copy of the pieces: the journal's check hashes millions of entries.
std::array<char, 64> empreinteMorceaux(std::initializer_list<QByteArrayView> morceaux);
// The raw 32 bytes.
std::array<unsigned char, 32> sha256Morceaux(std::initializer_list<QByteArrayView> morceaux);
// 32 raw bytes as 64 lower-case hexadecimal digits.
std::array<char, 64> enHexadecimal(const std::array<unsigned char, 32>& resume);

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
