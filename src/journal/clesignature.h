#pragma once

#include "core/resultat.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The shop's own Ed25519 key pair, which signs its journal's archives. The private key
// stays in a file of its own, readable by its owner only; the public key travels with each
// archive, and its fingerprint, printed when the archive is made, lets anyone tell it is
// the shop's.
class CleSignature {
public:
    // The key kept in `fichier`, made and written there (mode 0600) at first use.
    static Resultat<std::shared_ptr<CleSignature>> chargerOuCreer(const QString& fichier);

    QByteArray signer(const QByteArray& donnees) const;
    QByteArray clePublique() const; // PEM
    ~CleSignature();
    CleSignature(const CleSignature&) = delete;
    CleSignature& operator=(const CleSignature&) = delete;

private:
    explicit CleSignature(struct evp_pkey_st* cle) : m_cle(cle) {}
    struct evp_pkey_st* m_cle;
};

// The file of the shop's private key: in PLIXOR_CLE_DIR when set, else in the user's own
// settings folder, never in the settings folder the shop's users share.
QString fichierCleBoutique();

// Whether `signature` is the signature of `donnees` by the public key `clePem`.
bool signatureValide(const QByteArray& clePem, const QByteArray& donnees,
                     const QByteArray& signature);

// SHA-256 of the public key, in hexadecimal groups of four, to be read aloud or compared.
QString empreinteCle(const QByteArray& clePem);
