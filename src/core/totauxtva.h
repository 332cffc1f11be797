#pragma once

#include "core/montant.h"
#include "core/tva.h"

#include <QList>
#include <QVariant>
#include <map>

// The rate of a stored line, from its column `tauxtva`: lines stored before each line kept
// its rate have none and count at 5.5 %, the rate they were invoiced at.
TauxTVA tauxStocke(const QVariant& tauxtva);

// The totals of a ticket or an invoice, per VAT rate. Each line counts with its amount
// excluding VAT rounded to the cent, as the invoice prints it, so that the printed lines
// add up to the printed base of their rate; the VAT of each rate is its base times the
// rate, rounded to the cent; the totals are the sums over the rates. Every screen and
// document that shows totals takes them from here.
class TotauxTVA {
public:
    struct Taux {
        TauxTVA taux;
        Montant ht;
        Montant tva;
    };

    // One line: its stored amount excluding VAT (unrounded euros, signed) and its rate.
    void ajouter(double ht, TauxTVA taux);

    // The rates met, in ascending order, each with its base and VAT.
    QList<Taux> parTaux() const;
    Montant totalHt() const;
    Montant tva() const;
    Montant totalTtc() const { return totalHt() + tva(); }

private:
    std::map<TauxTVA, Montant> m_bases;
};
