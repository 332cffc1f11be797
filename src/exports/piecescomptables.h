#pragma once

#include "core/montant.h"
#include "core/totauxtva.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The documents the accountant's export reads for a period, as stored. Amounts keep the
// stored sign: an invoice's totals are negative (what the client owes), a credit note's
// positive; a payment received is positive.
struct FactureLue {
    QString numero;
    qint64 client = 0;
    QString nom;
    QDate date;
    QList<TotauxTVA::Taux> parTaux; // ascending rates
    QString lettrage;               // empty while unmatched
};

struct PaiementLu {
    qint64 id = 0;
    qint64 client = 0;
    QString nom;
    QString type;
    QDate date;
    Montant montant;
    QString lettrage;
};

struct PiecesPeriode {
    QList<FactureLue> factures;          // by date, then number
    QList<PaiementLu> paiements;         // by date, then id
    QHash<QString, QDate> datesLettrage; // the date of each matching met
};

// The invoices, credit notes and payments dated from `du` to `au` (both included), with the
// date of each of their matchings. The database is only read. Nothing when a query fails,
// `erreur` then saying why.
std::optional<PiecesPeriode> lirePieces(const QSqlDatabase& base, const QDate& du, const QDate& au,
                                        QString& erreur);
