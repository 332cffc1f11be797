/*
 * Owns the list models of a client's account tabs and fills them for one client number at a time.
 * miseajourlisteticket rebuilds everything in one fixed order, and that empties the "to invoice"
 * list and the ticket tape. Open tickets move between the ticket list and the "to invoice" list
 * only in memory. ticketsAFacturer hands the stored date-times of the tickets to invoice to their
 * caller. Invoices are split into settled and unsettled lists, and only unmatched payments are
 * listed, each list with its total in its label.
 */
#include "accounts/compteslistes.h"

#include "accounts/controlesficheclients.h"
#include "controls/ticketdecaisse.h"
#include "controls/xpcmdbutton.h"
#include "core/contexteapplication.h"
#include "core/shopdatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <algorithm>

namespace {

// The invoice lists read in the order of their texts "number = amount": by number, the
// texts deciding only where one number begins the other.
void trierParTexte(QList<FactureClient>& factures, QString (*texte)(const FactureClient&)) {
    std::stable_sort(
        factures.begin(), factures.end(), [texte](const FactureClient& a, const FactureClient& b) {
            // Only the common prefix of the two numbers is compared. "12" against "123" compare
            // equal on "12", so their texts decide: the space after "12" sorts before "3".
            const qsizetype commun = std::min(a.numero.size(), b.numero.size());
            const int ordre =
                QStringView(a.numero).first(commun).compare(QStringView(b.numero).first(commun));
            // stable_sort keeps rows that compare equal in the order the query returned them.
            return ordre != 0 ? ordre < 0 : texte(a) < texte(b);
        });
}

template <class Ligne> void montrer(QListView* vue, ModeleLignesDe<Ligne>* modele) {
    vue->setModel(modele);
    // Every row is one line: a client's thousands of rows are laid out without measuring each.
    vue->setUniformItemSizes(true);
}

} // namespace

ComptesListes::ComptesListes(const ControlesFicheClients& controles, ContexteApplication& contexte)
    : m_controles(controles), m_contexte(contexte),
      m_tickets(new ModeleTickets(texteTicket, false, this)),
      m_aFacturer(new ModeleTickets(texteTicket, false, this)),
      m_toutesFactures(new ModeleFactures(texteFactureEtat, false, this)),
      m_facturesPayees(new ModeleFactures(texteFacture, false, this)),
      m_facturesPasPayees(new ModeleFactures(texteFacture, true, this)),
      m_reglements(new ModelePaiements(textePaiement, true, this)) {
    // Each button's Click signal calls the given member of this object.
    const auto relier = [this](xpcmdbutton* bouton, void (ComptesListes::*action)()) {
        connect(bouton, &xpcmdbutton::Click, this, action);
    };
    relier(controles.AfficherTicket, &ComptesListes::AfficherTicketClick);
    relier(controles.FactureAjouter, &ComptesListes::FactureAjouterClick);
    relier(controles.FactureEnlever, &ComptesListes::FactureEnleverClick);
    relier(controles.FactureToutAjouter, &ComptesListes::FactureToutAjouterClick);
    relier(controles.FactureToutEnelver, &ComptesListes::FactureToutEnelverClick);
    montrer(controles.listetickets, m_tickets);
    montrer(controles.Afacturer, m_aFacturer);
    montrer(controles.factureenattente, m_toutesFactures);
    montrer(controles.facturespayees, m_facturesPayees);
    montrer(controles.FacturePasPayees, m_facturesPasPayees);
    montrer(controles.reglements, m_reglements);
}

void ComptesListes::miseajourlisteticket(int numeroClient) {
    m_numeroClient = numeroClient;
    // The tape and its kept text are cleared first, so no ticket of the previous client stays on
    // view.
    m_texteTicket.clear();
    m_controles.Ticketcaisse->init();
    remplirTickets();
    remplirFactures();
    // The "to invoice" list is emptied because remplirTickets has just reloaded every open ticket,
    // including the ones that were moved there.
    m_aFacturer->remplacer({});
    reinitialiserSaisiePaiement();
    remplirTypesDePaiement();
    remplirPaiements();
}

void ComptesListes::remplirTickets() {
    m_tickets->remplacer(
        ticketsOuverts(m_contexte.BaseDonnees, m_numeroClient).value_or(QList<TicketClient>()));
}

void ComptesListes::remplirFactures() {
    const QList<FactureClient> factures =
        facturesDuClient(m_contexte.BaseDonnees, m_numeroClient).value_or(QList<FactureClient>());
    QList<FactureClient> toutes = factures;
    // All invoices are sorted by their state text and the settled ones by their plain text, while
    // the unsettled ones keep the query's order by number.
    trierParTexte(toutes, texteFactureEtat);
    QList<FactureClient> payees;
    QList<FactureClient> nonPayees;
    for (const FactureClient& facture : factures)
        (facture.reglee() ? payees : nonPayees).append(facture);
    trierParTexte(payees, texteFacture);
    m_toutesFactures->remplacer(std::move(toutes));
    m_facturesPayees->remplacer(std::move(payees));
    m_facturesPasPayees->remplacer(std::move(nonPayees));
    // The total is computed from every invoice, and totalFacturesNonReglees itself skips the
    // settled ones.
    m_controles.PAYER_sommefacture->setText(texteTotalTtc(totalFacturesNonReglees(factures)));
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
    // When the query fails, the box is simply left empty.
    types->addItems(typesDePaiement(m_contexte.BaseDonnees).value_or(QStringList()));
    // Offered, not chosen: the type box starts empty for the next payment.
    types->setCurrentIndex(-1);
}

void ComptesListes::remplirPaiements() {
    const auto paiements =
        paiementsDuClient(m_contexte.BaseDonnees, m_numeroClient).value_or(QList<PaiementClient>());
    QList<PaiementClient> nonLettres;
    for (const PaiementClient& paiement : paiements)
        if (!paiement.lettre())
            nonLettres.append(paiement);
    m_reglements->remplacer(std::move(nonLettres));
    // As with the invoices, the total is computed from the full list and leaves out the matched
    // payments itself.
    m_controles.PAYER_sommepaiement->setText(texteTotalTtc(totalPaiementsNonLettres(paiements)));
}

void ComptesListes::AfficherTicketClick() {
    TicketDeCaisse* ruban = m_controles.Ticketcaisse;
    ruban->init();
    QList<LigneDeTicket> lignes;
    // With no selection or an unreadable key, no lines are read, and the tape shows only the
    // separator and the totals.
    if (const std::optional<QDateTime> date = ticketSelectionne())
        lignes = lignesDuTicketClient(m_contexte.BaseDonnees, m_numeroClient, *date)
                     .value_or(QList<LigneDeTicket>());
    // The tape's texts are also kept in m_texteTicket until the next rebuild clears them.
    m_texteTicket = texteVisueTicket(lignes);
    for (const QString& texte : m_texteTicket)
        ruban->AjoutTexte(texte);
}

// The selected row goes to the end of `destination`; the row before it (or the new first
// row) is selected afterwards.
void ComptesListes::deplacerSelection(QListView& vueSource, ModeleTickets& source,
                                      ModeleTickets& destination) {
    const QModelIndexList choisies = vueSource.selectionModel()->selectedIndexes();
    if (choisies.isEmpty())
        return;
    const int position = choisies.first().row();
    // With rows 0 to 4 and row 2 selected, row 2 goes to the end of the destination and row 1 is
    // selected; with row 0 selected, the new row 0 is selected.
    destination.ajouter({source.retirer(position)});
    // Once the source is empty, nothing is selected in it.
    if (source.rowCount() > 0)
        vueSource.setCurrentIndex(source.index(position == 0 ? 0 : position - 1));
}

void ComptesListes::FactureAjouterClick() {
    deplacerSelection(*m_controles.listetickets, *m_tickets, *m_aFacturer);
}

void ComptesListes::FactureEnleverClick() {
    deplacerSelection(*m_controles.Afacturer, *m_aFacturer, *m_tickets);
}

void ComptesListes::FactureToutAjouterClick() {
    // Every open ticket is appended to the "to invoice" list, leaving the ticket list empty.
    m_aFacturer->ajouter(m_tickets->retirerTout());
}

void ComptesListes::FactureToutEnelverClick() {
    m_tickets->ajouter(m_aFacturer->retirerTout());
}

std::optional<QDateTime> ComptesListes::ticketSelectionne() const {
    const QVariant cle = cleSelectionnee(*m_controles.listetickets);
    if (cle.isNull())
        return std::nullopt;
    // The key is the date-time as stored; a text that does not parse gives no ticket.
    const QDateTime date = lireDateBase(cle.toString());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QStringList ComptesListes::ticketsAFacturer() const {
    QStringList tickets;
    for (const TicketClient& ticket : m_aFacturer->lignes())
        tickets.append(ticket.date);
    return tickets;
}

void ComptesListes::viderAFacturer() {
    m_aFacturer->retirerTout();
}

QVariant ComptesListes::cleSelectionnee(const QAbstractItemView& liste) {
    const QModelIndexList choisies = liste.selectionModel()->selectedIndexes();
    // Only the first selected index is read, and its key role gives the row's key; with no
    // selection the result is a null QVariant.
    return choisies.isEmpty() ? QVariant() : choisies.first().data(roleCle);
}
