#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

class EcrituresBase;
class Hasard;

// The payment types the generated shop's clients pay with.
const QList<QString>& typesPaiement();

struct BilanFacturation {
    qint64 factures = 0;
    qint64 ticketsFactures = 0;
    qint64 paiements = 0;
    qint64 lettrages = 0;
};

// The accounts side of the generated shop: invoices made from tickets, their lines
// stamped with the invoice number, payments received, and matchings.
class Facturation {
public:
    Facturation(EcrituresBase& ecritures, Hasard& hasard);

    // A ticket of `client` dated `date` whose lines sum to `somme` has just been written.
    // About seven tickets in ten join their client's next invoice, made as soon as it
    // holds the one to three tickets drawn for it; the others stay open.
    bool ticketEcrit(int client, const QString& date, const QDateTime& moment, double somme);

    const BilanFacturation& bilan() const { return m_bilan; }

private:
    struct Regroupement {
        QList<QString> dates;
        qint64 centimes = 0; // the tickets' sums as listed, rounded to the cent
        int taille = 0;      // tickets wanted on the invoice
    };

    bool facturer(int client, const Regroupement& tickets, const QDateTime& moment);
    bool encaisser(int client, qint64 centimesDus, const QDateTime& dateFacture);
    bool payer(int client, qint64 centimes, const QDateTime& dateFacture, const QString& lettrage);

    EcrituresBase& m_ecritures;
    Hasard& m_hasard;
    QHash<int, Regroupement> m_enAttente;
    int m_derniereFacture = 0;
    int m_dernierLettrage = -1;
    BilanFacturation m_bilan;
};
