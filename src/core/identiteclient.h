#pragma once

#include <QSqlDatabase>
#include <QString>

// A client's e-invoicing data, kept beside CLIENTS in CLIENTS_FACTURATION (one optional
// row per client number): the SIREN and intra-EU VAT number of a company, and a delivery
// address (several lines) when goods go elsewhere than the client's address. An empty
// text means "not given".
struct IdentiteClient {
    QString siren;
    QString tvaIntracom;
    QString livraison;

    bool estVide() const { return siren.isEmpty() && tvaIntracom.isEmpty() && livraison.isEmpty(); }
};

// The data of client `numero`; empty when it has none or they cannot be read.
IdentiteClient lireIdentiteClient(const QSqlDatabase& base, qint64 numero);

// The first wrong identifier as a French sentence naming its field; empty when right.
QString erreurIdentiteClient(const IdentiteClient& identite);

// Keeps the data of client `numero`, numbers without their spaces; data all empty remove
// its row. Returns the error's description, empty on success.
QString enregistrerIdentiteClient(const QSqlDatabase& base, qint64 numero,
                                  const IdentiteClient& identite);
