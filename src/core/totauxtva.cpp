/*
 * Adds lines into one base per rate, held in a map ordered by rate, and computes each rate's VAT
 * and the totals from those bases at each call. A null or out-of-range stored rate counts as 5.5
 * %.
 */
#include "core/totauxtva.h"

TauxTVA tauxStocke(const QVariant& tauxtva) {
    if (tauxtva.isNull())
        return tauxReduit;
    return TauxTVA::depuisPourcent(tauxtva.toDouble()).value_or(tauxReduit);
}

void TotauxTVA::ajouter(double ht, TauxTVA taux) {
    // Each line is rounded to the cent before it is added.
    m_bases[taux] += Montant::depuisEuros(ht);
}

QList<TotauxTVA::Taux> TotauxTVA::parTaux() const {
    QList<Taux> liste;
    for (const auto& [taux, base] : m_bases)
        liste.append({taux, base, taux.tva(base)});
    return liste;
}

Montant TotauxTVA::totalHt() const {
    Montant total;
    for (const auto& [taux, base] : m_bases)
        total += base;
    return total;
}

Montant TotauxTVA::tva() const {
    Montant total;
    for (const auto& [taux, base] : m_bases)
        total += taux.tva(base);
    return total;
}
