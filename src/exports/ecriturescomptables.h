#pragma once

#include "core/montant.h"
#include "exports/piecescomptables.h"
#include "exports/reglagesfec.h"

#include <QDate>
#include <QList>
#include <QString>

// One debit or credit of an accounting entry; the other side is zero.
struct LigneComptable {
    QString compte;
    QString libelleCompte;
    QString auxiliaire; // the client's account, on the client lines only
    QString libelleAuxiliaire;
    Montant debit;
    Montant credit;
    QString lettrage; // on the client lines of matched documents
    QDate dateLettrage;
};

struct EcritureComptable {
    QString journal; // "VT", "BQ" or "CA"
    QString libelleJournal;
    int numero = 0; // from 1 in each journal, without a break, in date order
    QDate date;
    QString piece;
    QString libelle;
    QList<LigneComptable> lignes;
};

// The entries of the period's documents: in journal VT one per invoice (the client's
// account debited with the total including VAT; each rate's sales and VAT accounts
// credited), a credit note the other way round; in journal BQ or CA, as the payment's type
// says, one per payment (the bank or cash account debited, the client's account credited).
// Listed by date, then journal (VT, BQ, CA), then number. Every entry balances.
QList<EcritureComptable> ecrituresComptables(const PiecesPeriode& pieces,
                                             const ReglagesFec& reglages);
