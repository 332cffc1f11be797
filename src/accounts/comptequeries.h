#pragma once

#include "core/montant.h"

#include "core/tva.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The reads behind a client's account lists, and the texts of their rows. Every query
// returns nothing when the database is closed or the statement fails, so that a caller
// can leave only the list it fills empty.

// One open ticket of a client: its lines not yet invoiced, grouped by date-time. The
// date-time stays as stored ("2005-03-15 10:23:45"), the ticket's exact key; reading it
// as a local date-time costs a time-zone lookup, so a list of thousands does it only
// for the row chosen.
struct TicketClient {
    QString date;
    double somme = 0;
    QDateTime moment() const;
};

// One invoice or credit note (credit notes hold positive totals, invoices negative ones).
struct FactureClient {
    QString numero;
    double totalTtc = 0;
    QVariant lettrage; // null while unmatched
    bool reglee() const { return !lettrage.isNull(); }
};

struct PaiementClient {
    qint64 id = 0;
    QString type;
    double montant = 0;
    QDate date;
    QVariant lettrage; // null while unmatched
    bool lettre() const { return !lettrage.isNull(); }
};

struct LigneDeTicket {
    double prix = 0;
    QString libelle;
    TauxTVA taux = tauxReduit;
};

// The client's open tickets in ascending date-time order.
std::optional<QList<TicketClient>> ticketsOuverts(QSqlDatabase& base, int client);
// The client's invoices and credit notes in number order.
std::optional<QList<FactureClient>> facturesDuClient(QSqlDatabase& base, int client);
// Every payment type used so far, by any client.
std::optional<QStringList> typesDePaiement(QSqlDatabase& base);
// The client's payments in the order they were recorded.
std::optional<QList<PaiementClient>> paiementsDuClient(QSqlDatabase& base, int client);
// The lines of one ticket in the order they were rung up.
std::optional<QList<LigneDeTicket>> lignesDuTicketClient(QSqlDatabase& base, int client,
                                                         const QDateTime& date);

// "15/03/2005 10:23:45 = -25,00 €"
QString texteTicket(const TicketClient& ticket);
// "00000012 = 26,38 €": invoices read positive, credit notes negative.
QString texteFacture(const FactureClient& facture);
// The same with " -> Réglé" after a matched one: "00000012 = 26,38 € -> Réglé".
QString texteFactureEtat(const FactureClient& facture);
// "CB : 50,00 € le 16/03/2005 (7)"
QString textePaiement(const PaiementClient& paiement);

// The amount a row shows: a ticket's sum, an invoice's total negated (credit notes read
// negative), a payment as it is.
Montant montantAffiche(const TicketClient& ticket);
Montant montantAffiche(const FactureClient& facture);
Montant montantAffiche(const PaiementClient& paiement);
// The key a handler reads beside a row: the ticket's date-time as stored, the invoice
// number, the payment id.
QVariant cleLigne(const TicketClient& ticket);
QVariant cleLigne(const FactureClient& facture);
QVariant cleLigne(const PaiementClient& paiement);

// What the client still owes on unmatched invoices and credit notes, shown positive, and
// the unmatched payments: the sums of the amounts their rows show.
Montant totalFacturesNonReglees(const QList<FactureClient>& factures);
Montant totalPaiementsNonLettres(const QList<PaiementClient>& paiements);
// A total of the payment tab: "26,38 € ttc".
QString texteTotalTtc(Montant montant);

// The tape of one ticket: each line "libelle = prix", a line of hyphens, the VAT of each
// rate when the ticket holds more than one, then the totals excluding tax, of tax and due.
QStringList texteVisueTicket(const QList<LigneDeTicket>& lignes);
