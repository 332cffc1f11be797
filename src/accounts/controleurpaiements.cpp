/*
 * Keeps the payment tab in step with the user's ticks. The constructor connects the two buttons
 * and the `dataChanged` signals of the unmatched invoices and payments models. Each change of tick
 * is recorded in `m_selection`, then `afficher` writes out the two sums, their difference and
 * whether the validate button shows. Adding a payment and matching invoices to payments both go
 * through shared functions on the context's database, then emit `compteModifie`.
 * `listesReconstruites` clears the selection once the lists are new.
 */
#include "accounts/controleurpaiements.h"

#include "accounts/ajoutpaiement.h"
#include "accounts/avertissement.h"
#include "accounts/clientcourant.h"
#include "accounts/compteslistes.h"
#include "accounts/controlesficheclients.h"
#include "accounts/lettrage.h"
#include "controls/xpcmdbutton.h"
#include "core/contexteapplication.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

Montant montantDe(const QModelIndex& ligne) {
    // Amounts are kept beside the row as whole cents, so a row of 12.50 holds 1250 and the sums
    // add integers.
    return Montant::depuisCentimes(ligne.data(ComptesListes::roleCentimes).toLongLong());
}

bool cochee(const QModelIndex& ligne) {
    // A partly checked state or a row with no check state at all counts as not ticked.
    return ligne.data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

} // namespace

ControleurPaiements::ControleurPaiements(const ControlesFicheClients& controles,
                                         ContexteApplication& contexte, const ClientCourant& client,
                                         const ComptesListes& listes, QWidget& fenetre)
    : QObject(&fenetre), m_controles(controles), m_contexte(contexte), m_client(client),
      m_fenetre(fenetre) {
    connect(controles.PAYER_ajouter, &xpcmdbutton::Click, this,
            &ControleurPaiements::PAYER_ajouterClick);
    connect(controles.PAYER_valider, &xpcmdbutton::Click, this,
            &ControleurPaiements::PAYER_validerClick);
    // The handlers take only the top-left index that `dataChanged` carries.
    connect(&listes.facturesPasPayees(), &QAbstractItemModel::dataChanged, this,
            &ControleurPaiements::FacturePasPayeesItemCheck);
    connect(&listes.reglements(), &QAbstractItemModel::dataChanged, this,
            &ControleurPaiements::reglementsItemCheck);
    // The labels show the empty selection's sums from the start.
    afficher();
}

void ControleurPaiements::listesReconstruites() {
    // The old rows' keys are dropped along with their ticks, since the rebuilt rows come unticked.
    m_selection.reinitialiser();
    afficher();
}

// A row may be said to change for other reasons than its tick: only a tick that differs
// from the one recorded counts. The models tick one row at a time.
void ControleurPaiements::FacturePasPayeesItemCheck(const QModelIndex& ligne) {
    const QString numero = ligne.data(ComptesListes::roleCle).toString();
    // Unticking a row whose number is not recorded compares false with false and returns. A
    // repeated signal for the same tick therefore does nothing.
    if (cochee(ligne) == m_selection.factures().contains(numero))
        return;
    m_selection.basculerFacture(numero, montantDe(ligne));
    afficher();
}

void ControleurPaiements::reglementsItemCheck(const QModelIndex& ligne) {
    // Payments are keyed by their numeric id, while invoices are keyed by their number as text.
    const qint64 id = ligne.data(ComptesListes::roleCle).toLongLong();
    if (cochee(ligne) == m_selection.paiements().contains(id))
        return;
    m_selection.basculerPaiement(id, montantDe(ligne));
    afficher();
}

void ControleurPaiements::afficher() {
    m_controles.factures_selectionnees->setText(m_selection.sommeFactures().texte());
    m_controles.reglements_selectionnes->setText(m_selection.sommePaiements().texte());
    m_controles.PAYER_difference->setText(m_selection.difference().texte());
    m_controles.PAYER_valider->setVisible(m_selection.validerVisible());
}

// A payment that is not recorded leaves the entry as typed, for the user to mend it.
void ControleurPaiements::PAYER_ajouterClick() {
    const Resultat<qint64> paiement = ajouterPaiement(
        m_contexte.BaseDonnees, m_client.numero(), m_controles.PAYER_Date->text(),
        m_controles.PAYER_montant->text(), m_controles.PAYER_typepaiement->currentText());
    if (!paiement.reussi()) {
        avertir(m_fenetre, paiement.erreur);
        return;
    }
    // Emitted only when the payment was recorded, so a failure leaves the lists and the typed
    // entry untouched.
    Q_EMIT compteModifie();
}

void ControleurPaiements::PAYER_validerClick() {
    const Resultat<QString> lettrage =
        lettrer(m_contexte.BaseDonnees, m_selection.factures(), m_selection.paiements());
    if (!lettrage.reussi())
        avertir(m_fenetre, lettrage.erreur);
    // As with cancelling an invoice, this is emitted after a failed match too, so the lists are
    // rebuilt regardless.
    Q_EMIT compteModifie();
}
