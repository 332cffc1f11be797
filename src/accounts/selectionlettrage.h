#pragma once

#include "core/montant.h"

#include <QList>
#include <QString>
#include <QStringList>

// The ticks of the payment tab: the unmatched invoices and payments chosen for the next
// matching, with the running sum of each side in cents. Invoices count as their rows show
// them (what is owed: positive for an invoice, negative for a credit note), payments as
// paid.
class SelectionLettrage {
public:
    // A row's tick changed: a row not ticked yet is added, a ticked one taken off.
    void basculerFacture(const QString& numero, Montant montant);
    void basculerPaiement(qint64 id, Montant montant);

    Montant sommeFactures() const { return m_sommeFactures; }
    Montant sommePaiements() const { return m_sommePaiements; }

    // The "Différences" label and the button of the matching, as the last tick left them:
    // the lists' rebuilding does not change them.
    Montant difference() const { return m_difference; }
    bool validerVisible() const { return m_validerVisible; }

    const QStringList& factures() const { return m_factures; }
    const QList<qint64>& paiements() const { return m_paiements; }

    // The lists were rebuilt: nothing ticked, both sums at 0.
    void reinitialiser();

private:
    void sommesChangees();

    QStringList m_factures;
    QList<qint64> m_paiements;
    Montant m_sommeFactures;
    Montant m_sommePaiements;
    Montant m_difference;
    bool m_validerVisible = false;
};
