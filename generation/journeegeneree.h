#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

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
