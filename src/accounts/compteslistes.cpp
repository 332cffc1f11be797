#include "compteslistes.h"

#include "contexteapplication.h"
#include "conversion.h"
#include "ficheclients.h"
#include "shopdatabase.h"
#include "ticketdecaisse.h"
#include "xpcmdbutton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

QListWidgetItem* ligne(const QString& texte, const QVariant& cle, double montant) {
    auto* item = new QListWidgetItem(texte);
    item->setData(ComptesListes::roleCle, cle);
    item->setData(ComptesListes::roleCentimes, centimes(montant));
    return item;
}

// Rows of the payment tab are ticked by the user, and start unticked.
QListWidgetItem* ligneACocher(const QString& texte, const QVariant& cle, double montant) {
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

ComptesListes::ComptesListes(ficheclients& fenetre, ContexteApplication& contexte)
    : m_fenetre(fenetre), m_contexte(contexte),
      m_listetickets(fenetre.controle<QListWidget>("listetickets")),
      m_afacturer(fenetre.controle<QListWidget>("Afacturer")) {
    const auto relier = [this, &fenetre](const char* nom, void (ComptesListes::*action)()) {
        connect(fenetre.controle<xpcmdbutton>(nom), &xpcmdbutton::Click, this, action);
    };
    relier("AfficherTicket", &ComptesListes::AfficherTicketClick);
    relier("FactureAjouter", &ComptesListes::FactureAjouterClick);
    relier("FactureEnlever", &ComptesListes::FactureEnleverClick);
    relier("FactureToutAjouter", &ComptesListes::FactureToutAjouterClick);
    relier("FactureToutEnelver", &ComptesListes::FactureToutEnelverClick);
    // Every row is one line: a client's thousands of rows are laid out without measuring each.
    for (const char* nom : {"listetickets", "Afacturer", "factureenattente", "facturespayees",
                            "FacturePasPayees", "reglements"})
        fenetre.controle<QListWidget>(nom)->setUniformItemSizes(true);
}

void ComptesListes::miseajourlisteticket(int numeroClient) {
    m_numeroClient = numeroClient;
    m_texteTicket.clear();
    m_fenetre.controle<TicketDeCaisse>("Ticketcaisse")->init();
    remplirTickets();
    remplirFactures();
    m_afacturer->clear();
    reinitialiserSaisiePaiement();
    remplirTypesDePaiement();
    remplirPaiements();
}

void ComptesListes::remplirTickets() {
    m_listetickets->clear();
    const auto tickets = ticketsDuClient(m_contexte.BaseDonnees, m_numeroClient);
    if (!tickets)
        return;
    for (const TicketClient& ticket : *tickets)
        if (ticket.ouvert())
            m_listetickets->addItem(ligne(texteTicket(ticket), ticket.date, ticket.somme));
}

void ComptesListes::remplirFactures() {
    auto* toutes = m_fenetre.controle<QListWidget>("factureenattente");
    auto* payees = m_fenetre.controle<QListWidget>("facturespayees");
    auto* nonPayees = m_fenetre.controle<QListWidget>("FacturePasPayees");
    for (QListWidget* liste : {toutes, payees, nonPayees})
        liste->clear();
    const auto factures = facturesDuClient(m_contexte.BaseDonnees, m_numeroClient);
    for (const FactureClient& facture : factures.value_or(QList<FactureClient>())) {
        const double montant = -facture.totalTtc;
        toutes->addItem(ligne(texteFactureEtat(facture), facture.numero, montant));
        if (facture.reglee())
            payees->addItem(ligne(texteFacture(facture), facture.numero, montant));
        else
            nonPayees->addItem(ligneACocher(texteFacture(facture), facture.numero, montant));
    }
    toutes->sortItems();
    payees->sortItems();
    m_fenetre.controle<QLabel>("PAYER_sommefacture")
        ->setText(
            texteTotalTtc(totalFacturesNonReglees(factures.value_or(QList<FactureClient>()))));
}

void ComptesListes::reinitialiserSaisiePaiement() {
    m_fenetre.controle<QLineEdit>("PAYER_Date")
        ->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    m_fenetre.controle<QLineEdit>("PAYER_montant")->clear();
    for (const char* nom : {"factures_selectionnees", "reglements_selectionnes"})
        m_fenetre.controle<QLabel>(nom)->setText(FormatMontant(0, QStringLiteral("€")));
}

void ComptesListes::remplirTypesDePaiement() {
    auto* types = m_fenetre.controle<QComboBox>("PAYER_typepaiement");
    types->clear();
    types->addItems(typesDePaiement(m_contexte.BaseDonnees).value_or(QStringList()));
}

void ComptesListes::remplirPaiements() {
    auto* reglements = m_fenetre.controle<QListWidget>("reglements");
    reglements->clear();
    const auto paiements =
        paiementsDuClient(m_contexte.BaseDonnees, m_numeroClient).value_or(QList<PaiementClient>());
    for (const PaiementClient& paiement : paiements)
        if (!paiement.lettre())
            reglements->addItem(
                ligneACocher(textePaiement(paiement), paiement.id, paiement.montant));
    m_fenetre.controle<QLabel>("PAYER_sommepaiement")
        ->setText(texteTotalTtc(totalPaiementsNonLettres(paiements)));
}

void ComptesListes::AfficherTicketClick() {
    auto* ruban = m_fenetre.controle<TicketDeCaisse>("Ticketcaisse");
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
    deplacerSelection(*m_listetickets, *m_afacturer);
}

void ComptesListes::FactureEnleverClick() {
    deplacerSelection(*m_afacturer, *m_listetickets);
}

void ComptesListes::FactureToutAjouterClick() {
    deplacerTout(*m_listetickets, *m_afacturer);
}

void ComptesListes::FactureToutEnelverClick() {
    deplacerTout(*m_afacturer, *m_listetickets);
}

std::optional<QDateTime> ComptesListes::ticketSelectionne() const {
    const QList<QListWidgetItem*> choisis = m_listetickets->selectedItems();
    if (choisis.isEmpty())
        return std::nullopt;
    const QDateTime date = lireDateBase(choisis.first()->data(roleCle).toString());
    return date.isValid() ? std::optional(date) : std::nullopt;
}
