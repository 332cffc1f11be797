/*
 * Invoice totals come from the per-rate bases and VAT amounts alone, never from the lines. The
 * total with tax is the sum of the two.
 */
#include "einvoice/facturecii.h"

Montant FactureCii::totalHt() const {
    Montant total;
    for (const TotauxTVA::Taux& taux : parTaux)
        total += taux.ht;
    return total;
}

Montant FactureCii::totalTva() const {
    Montant total;
    for (const TotauxTVA::Taux& taux : parTaux)
        total += taux.tva;
    return total;
}
