#include "accounts/selectionlettrage.h"

namespace {

// Ticks `cle` when it is not ticked yet and unticks it otherwise; returns the change of the
// side's sum.
template <typename Cle> Montant basculer(QList<Cle>& coches, const Cle& cle, Montant montant) {
    if (coches.removeOne(cle))
        return -montant;
    coches.append(cle);
    return montant;
}

} // namespace

void SelectionLettrage::basculerFacture(const QString& numero, Montant montant) {
    m_sommeFactures += basculer(m_factures, numero, montant);
    sommesChangees();
}

void SelectionLettrage::basculerPaiement(qint64 id, Montant montant) {
    m_sommePaiements += basculer(m_paiements, id, montant);
    sommesChangees();
}

void SelectionLettrage::sommesChangees() {
    m_difference = m_sommeFactures - m_sommePaiements;
    m_validerVisible = m_difference == Montant();
}

void SelectionLettrage::reinitialiser() {
    m_factures.clear();
    m_paiements.clear();
    m_sommeFactures = Montant();
    m_sommePaiements = Montant();
}
