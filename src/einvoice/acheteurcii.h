#pragma once

#include "einvoice/facturecii.h"

#include <QSqlDatabase>

// The client of invoice `numero` (the client of its first line, as the page prints it) as
// buyer: name and address from CLIENTS; SIREN, VAT number and delivery address from
// CLIENTS_FACTURATION when the client has a row there (a database without that table
// has none). The delivery place is kept only when it differs from the client's address.
struct DonneesAcheteur {
    PartieCii partie;
    std::optional<PartieCii> livraison;
};

DonneesAcheteur lireAcheteur(const QSqlDatabase& base, const QString& numero);
