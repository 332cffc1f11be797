#pragma once

#include "core/montant.h"
#include "core/textecanonique.h"
#include "core/tva.h"

#include <QList>

#include <map>
#include <optional>

// The totals a closing records for its period. Amounts are in the direction of a sale: a
// line sold counts positive, a line cancelled at the till or a credit note's line counts
// negative, so the period's total is the sales plus the cancellations plus the credit
// notes (to a cent of VAT rounding per rate).
struct TotauxCloture {
    struct Compte {
        qint64 nombre = 0;
        Montant montant; // including VAT; the payments' sum for the payments
    };
    struct Base {
        Montant ht;
        Montant tva;
    };

    Compte ventes;
    Compte annulations;
    Compte factures;
    Compte avoirs;
    Compte paiements;
    std::map<TauxTVA, Base> parTaux;
    Montant grandTotalHt; // perpetual: every closing of this kind so far, this one included
    Montant grandTotalTtc;

    Montant totalHt() const;
    Montant totalTva() const;
    Montant totalTtc() const { return totalHt() + totalTva(); }

    // Adds a shorter period's totals, grand totals aside.
    TotauxCloture& operator+=(const TotauxCloture& autre);
};

// The records of a closing's entry, one line each, amounts in cents and rates in
// hundredths of a percent:
//   PERIODE genre="JOUR" periode="2026-12-13"
//   VENTES nombre=.. ttc=..        ANNULATIONS nombre=.. ttc=..
//   FACTURES nombre=.. ttc=..      AVOIRS nombre=.. ttc=..      PAIEMENTS nombre=.. montant=..
//   TVA taux=550 ht=.. tva=.. ttc=..   (one per rate met, ascending)
//   TOTAUX ht=.. tva=.. ttc=..
//   GRANDTOTAL ht=.. ttc=..
QList<Enregistrement> enregistrementsCloture(const QString& genre, const QString& periode,
                                             const TotauxCloture& totaux);
// Reads back what enregistrementsCloture wrote; nothing when a record is missing.
std::optional<TotauxCloture> lireTotauxCloture(const QList<Enregistrement>& enregistrements);
