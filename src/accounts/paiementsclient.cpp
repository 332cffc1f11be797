/*
 * Connects the "Paiements" tab's controls to a SelectionLettrage. A tick on either list toggles an
 * invoice number or a payment id, with its amount read from the row's data roles. afficher then
 * rewrites both sums, the difference and the visibility of the validate button. Adding a payment
 * or validating a matching goes through database calls, and then the window rebuilds its lists.
 * The object is a child of the window, so it is destroyed with it.
 */
#include "accounts/paiementsclient.h"

#include "accounts/ajoutpaiement.h"
#include "accounts/comptesclients.h"
#include "accounts/compteslistes.h"
#include "accounts/lettrage.h"
#include "controls/xpcmdbutton.h"
#include "core/contexteapplication.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Amounts are kept as integer cents on the row: 1250 becomes a Montant of 12.50.
Montant montantDe(const QListWidgetItem& ligne) {
    return Montant::depuisCentimes(ligne.data(ComptesListes::roleCentimes).toLongLong());
}

bool cochee(const QListWidgetItem& ligne) {
    return ligne.checkState() == Qt::Checked;
}

} // namespace

// afficher runs last so that the labels show the empty selection's values from the start.
PaiementsClient::PaiementsClient(ComptesClients& fenetre, ContexteApplication& contexte)
    : QObject(&fenetre), m_fenetre(fenetre), m_contexte(contexte) {
    const ControlesFicheClients& c = fenetre.controles();
    connect(c.PAYER_ajouter, &xpcmdbutton::Click, this, &PaiementsClient::PAYER_ajouterClick);
    connect(c.PAYER_valider, &xpcmdbutton::Click, this, &PaiementsClient::PAYER_validerClick);
    connect(c.FacturePasPayees, &QListWidget::itemChanged, this,
            &PaiementsClient::FacturePasPayeesItemCheck);
    connect(c.reglements, &QListWidget::itemChanged, this, &PaiementsClient::reglementsItemCheck);
    afficher();
}

void PaiementsClient::listesReconstruites() {
    m_selection.reinitialiser();
    afficher();
}

// A row changes for other reasons than its tick (its text, its selection): only a tick
// that differs from the one recorded counts.
void PaiementsClient::FacturePasPayeesItemCheck(QListWidgetItem* ligne) {
    const QString numero = ligne->data(ComptesListes::roleCle).toString();
    // A tick already matching the selection, such as a checked row whose number is already held,
    // is ignored. A toggle then applies only once per real change.
    if (cochee(*ligne) == m_selection.factures().contains(numero))
        return;
    m_selection.basculerFacture(numero, montantDe(*ligne));
    afficher();
}

void PaiementsClient::reglementsItemCheck(QListWidgetItem* ligne) {
    const qint64 id = ligne->data(ComptesListes::roleCle).toLongLong();
    if (cochee(*ligne) == m_selection.paiements().contains(id))
        return;
    m_selection.basculerPaiement(id, montantDe(*ligne));
    afficher();
}

void PaiementsClient::afficher() {
    const ControlesFicheClients& c = m_fenetre.controles();
    c.factures_selectionnees->setText(m_selection.sommeFactures().texte());
    c.reglements_selectionnes->setText(m_selection.sommePaiements().texte());
    c.PAYER_difference->setText(m_selection.difference().texte());
    c.PAYER_valider->setVisible(m_selection.validerVisible());
}

// A payment that is not recorded leaves the entry as typed, for the user to mend it.
void PaiementsClient::PAYER_ajouterClick() {
    const ControlesFicheClients& c = m_fenetre.controles();
    const Resultat<qint64> paiement = ajouterPaiement(
        m_contexte.BaseDonnees, m_fenetre.numeroClientCourant(), c.PAYER_Date->text(),
        c.PAYER_montant->text(), c.PAYER_typepaiement->currentText());
    if (!paiement.reussi()) {
        m_fenetre.signaler(paiement.erreur);
        return;
    }
    // The lists are rebuilt only when the payment was recorded, so a refused entry keeps its typed
    // fields.
    m_fenetre.miseajourlisteticket();
}

void PaiementsClient::PAYER_validerClick() {
    const Resultat<QString> lettrage =
        lettrer(m_contexte.BaseDonnees, m_selection.factures(), m_selection.paiements());
    if (!lettrage.reussi())
        m_fenetre.signaler(lettrage.erreur);
    m_fenetre.miseajourlisteticket();
}
