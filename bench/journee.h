#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class ContexteApplication;

// A day of the shop, drawn from a fixed seed: 200 clients, 20,000 sale lines (a weight
// times a price per kg) in 2,539 tickets of 1 to 15 lines.
struct LigneJournee {
    double montant = 0; // minus the price excluding tax, as the till stores it
    QString libelle;
};

struct TicketJournee {
    int client = 0;
    QDateTime moment;
    QList<LigneJournee> lignes;
    bool paye = false; // paid in full and matched once invoiced
};

constexpr int clientsJournee = 200;
constexpr int lignesJournee = 20'000;
constexpr int ticketsJournee = 2'539;

// The day's tickets in time order; six invoices in ten are paid.
QList<TicketJournee> journeeGeneree();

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
