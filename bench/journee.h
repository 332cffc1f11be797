#pragma once

#include "generation/journeegeneree.h"

#include <QList>
#include <QString>

class ContexteApplication;

// Seconds spent in each of the program's own operations over the day.
struct BilanJournee {
    double lignes = 0;    // AjouterOperation, one call per line
    double factures = 0;  // "FACTURER", one call per ticket
    double paiements = 0; // "Ajouter Paiement" then the matching of the invoice with it
    int nombrePaiements = 0;
    QString erreur;
};

// Rings up, invoices and pays the day through the program's own writers on the open
// database of `contexte`; stops at the first failure.
BilanJournee jouerJournee(ContexteApplication& contexte, const QList<TicketJournee>& tickets);
