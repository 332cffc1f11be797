#include "accounts/compteslistes.h"

#include "accounts/controlesficheclients.h"
#include "controls/ticketdecaisse.h"
#include "controls/xpcmdbutton.h"
#include "core/contexteapplication.h"
#include "core/shopdatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

QListWidgetItem* ligne(const QString& texte, const QVariant& cle, Montant montant) {
    auto* item = new QListWidgetItem(texte);
    item->setData(ComptesListes::roleCle, cle);
    item->setData(ComptesListes::roleCentimes, montant.centimes());
    return item;
}

// Rows of the payment tab are ticked by the user, and start unticked.
QListWidgetItem* ligneACocher(const QString& texte, const QVariant& cle, Montant montant) {
    QListWidgetItem* item = ligne(texte, cle, montant);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

// Moves the selected row to the end of `destination`; the row before it (or the new
// first row) is selected afterwards.
void deplacerSelection(QListWidget& source, QListWidget& destination) {
    const QList<QListWidgetItem*> choisis = source.selectedItems();
    if (choisis.isEmpty())
        return;
    const int position = source.row(choisis.first());
    destination.addItem(source.takeItem(position));
    if (source.count() > 0)
        source.setCurrentRow(position == 0 ? 0 : position - 1);
}

void deplacerTout(QListWidget& source, QListWidget& destination) {
    while (source.count() > 0)
        destination.addItem(source.takeItem(0));
}

} // namespace

ComptesListes::ComptesListes(const ControlesFicheClients& controles, ContexteApplication& contexte)
    : m_controles(controles), m_contexte(contexte) {
    const auto relier = [this](xpcmdbutton* bouton, void (ComptesListes::*action)()) {
        connect(bouton, &xpcmdbutton::Click, this, action);
    };
    relier(controles.AfficherTicket, &ComptesListes::AfficherTicketClick);
    relier(controles.FactureAjouter, &ComptesListes::FactureAjouterClick);
    relier(controles.FactureEnlever, &ComptesListes::FactureEnleverClick);
    relier(controles.FactureToutAjouter, &ComptesListes::FactureToutAjouterClick);
    relier(controles.FactureToutEnelver, &ComptesListes::FactureToutEnelverClick);
    // Every row is one line: a client's thousands of rows are laid out without measuring each.
    for (QListWidget* liste :
         {controles.listetickets, controles.Afacturer, controles.factureenattente,
          controles.facturespayees, controles.FacturePasPayees, controles.reglements})
        liste->setUniformItemSizes(true);
}

void ComptesListes::miseajourlisteticket(int numeroClient) {
    m_numeroClient = numeroClient;
    m_texteTicket.clear();
    m_controles.Ticketcaisse->init();
    remplirTickets();
    remplirFactures();
    m_controles.Afacturer->clear();
    reinitialiserSaisiePaiement();
    remplirTypesDePaiement();
    remplirPaiements();
}

void ComptesListes::remplirTickets() {
    QListWidget* listetickets = m_controles.listetickets;
    listetickets->clear();
    const auto tickets = ticketsOuverts(m_contexte.BaseDonnees, m_numeroClient);
    if (!tickets)
        return;
    for (const TicketClient& ticket : *tickets)
        listetickets->addItem(
            ligne(texteTicket(ticket), ticket.date, Montant::depuisEuros(ticket.somme)));
}

void ComptesListes::remplirFactures() {
    QListWidget* toutes = m_controles.factureenattente;
    QListWidget* payees = m_controles.facturespayees;
    QListWidget* nonPayees = m_controles.FacturePasPayees;
    for (QListWidget* liste : {toutes, payees, nonPayees})
        liste->clear();
    const auto factures = facturesDuClient(m_contexte.BaseDonnees, m_numeroClient);
    for (const FactureClient& facture : factures.value_or(QList<FactureClient>())) {
        const Montant montant = montantAffiche(facture);
        toutes->addItem(ligne(texteFactureEtat(facture), facture.numero, montant));
        if (facture.reglee())
            payees->addItem(ligne(texteFacture(facture), facture.numero, montant));
        else
            nonPayees->addItem(ligneACocher(texteFacture(facture), facture.numero, montant));
    }
    toutes->sortItems();
    payees->sortItems();
    m_controles.PAYER_sommefacture->setText(
        texteTotalTtc(totalFacturesNonReglees(factures.value_or(QList<FactureClient>()))));
}

void ComptesListes::reinitialiserSaisiePaiement() {
    m_controles.PAYER_Date->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    m_controles.PAYER_montant->clear();
    for (QLabel* somme : {m_controles.factures_selectionnees, m_controles.reglements_selectionnes})
        somme->setText(Montant().texte());
}

void ComptesListes::remplirTypesDePaiement() {
    QComboBox* types = m_controles.PAYER_typepaiement;
    types->clear();
    types->addItems(typesDePaiement(m_contexte.BaseDonnees).value_or(QStringList()));
    // Offered, not chosen: the type box starts empty for the next payment.
    types->setCurrentIndex(-1);
}

void ComptesListes::remplirPaiements() {
    QListWidget* reglements = m_controles.reglements;
    reglements->clear();
    const auto paiements =
        paiementsDuClient(m_contexte.BaseDonnees, m_numeroClient).value_or(QList<PaiementClient>());
    for (const PaiementClient& paiement : paiements)
        if (!paiement.lettre())
            reglements->addItem(
                ligneACocher(textePaiement(paiement), paiement.id, montantAffiche(paiement)));
    m_controles.PAYER_sommepaiement->setText(texteTotalTtc(totalPaiementsNonLettres(paiements)));
}

void ComptesListes::AfficherTicketClick() {
    TicketDeCaisse* ruban = m_controles.Ticketcaisse;
    ruban->init();
    QList<LigneDeTicket> lignes;
    if (const std::optional<QDateTime> date = ticketSelectionne())
        lignes = lignesDuTicketClient(m_contexte.BaseDonnees, m_numeroClient, *date)
                     .value_or(QList<LigneDeTicket>());
    m_texteTicket = texteVisueTicket(lignes);
    for (const QString& texte : m_texteTicket)
        ruban->AjoutTexte(texte);
}

void ComptesListes::FactureAjouterClick() {
    deplacerSelection(*m_controles.listetickets, *m_controles.Afacturer);
}

void ComptesListes::FactureEnleverClick() {
    deplacerSelection(*m_controles.Afacturer, *m_controles.listetickets);
}

void ComptesListes::FactureToutAjouterClick() {
    deplacerTout(*m_controles.listetickets, *m_controles.Afacturer);
}

void ComptesListes::FactureToutEnelverClick() {
    deplacerTout(*m_controles.Afacturer, *m_controles.listetickets);
}

std::optional<QDateTime> ComptesListes::ticketSelectionne() const {
    const QVariant cle = cleSelectionnee(*m_controles.listetickets);
    if (cle.isNull())
        return std::nullopt;
    const QDateTime date = lireDateBase(cle.toString());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QStringList ComptesListes::ticketsAFacturer() const {
    const QListWidget* afacturer = m_controles.Afacturer;
    QStringList tickets;
    for (int i = 0; i < afacturer->count(); ++i)
        tickets.append(afacturer->item(i)->data(roleCle).toString());
    return tickets;
}

QVariant ComptesListes::cleSelectionnee(const QListWidget& liste) {
    const QList<QListWidgetItem*> choisis = liste.selectedItems();
    return choisis.isEmpty() ? QVariant() : choisis.first()->data(roleCle);
}
