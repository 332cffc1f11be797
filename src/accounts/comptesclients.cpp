/*
 * Implements the client accounts window. The constructor builds the client list model, the welcome
 * panel and the account lists, plus three tab controllers that share the current client and those
 * lists. RafraichirListeClients reloads and sorts the client rows, reselects a client and, when
 * one is kept, calls ListclientClick. ListclientClick fills the record through afficherClient,
 * which sets the current client, and then rebuilds the lists. Any edit in the record disables the
 * list panel until a save, a cancel or another refresh enables it again. The m_reconstruction and
 * m_remplissageFiche flags keep the code's own changes to the selection and the fields from
 * counting as user actions.
 */
#include "accounts/comptesclients.h"

#include "accounts/accueil.h"
#include "accounts/avertissement.h"
#include "accounts/boutiqueneuve.h"
#include "accounts/clients.h"
#include "accounts/compteslistes.h"
#include "accounts/controleurfactures.h"
#include "accounts/controleurpaiements.h"
#include "accounts/controleurtickets.h"
#include "accounts/coordonneesboutique.h"
#include "accounts/facturationclient.h"
#include "accounts/lignesclients.h"
#include "accounts/modeleclients.h"
#include "controls/xpcmdbutton.h"
#include "core/conversion.h"
#include "till/nouveauproduit.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>

namespace {

const QString nomNouveauClient = QStringLiteral("Nouveau Client");

// Addresses are stored with CR LF between their lines; the text box shows plain lines.
QString adressePourAffichage(const QVariant& adresse) {
    // A stored "12 rue X\r\nParis" is shown as two plain lines.
    return NulVersVide(adresse).toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QVariant adressePourBase(const QString& texte) {
    QString adresse = texte;
    // Each newline becomes CR LF again before the text is stored.
    return VideVersNul(adresse.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

} // namespace

// Members are built in declaration order, so m_client and m_listes exist before the three
// controllers that receive them.
ComptesClients::ComptesClients(ContexteApplication& contexte, QWidget* parent)
    : ficheclients(contexte, parent), m_modeleClients(new ModeleClients(this)),
      m_accueil(new Accueil(controles().fondinfos)),
      m_listes(std::make_unique<ComptesListes>(controles(), contexte)),
      m_tickets(new ControleurTickets(controles(), contexte, m_client, *m_listes, *this)),
      m_factures(new ControleurFactures(controles(), contexte, m_client, *m_listes, *this)),
      m_paiements(new ControleurPaiements(controles(), contexte, m_client, *m_listes, *this)) {
    const ControlesFicheClients& c = controles();
    connecterListclient();
    connect(c.trier, &QComboBox::currentIndexChanged, this, &ComptesClients::trierClick);
    connect(c.AjouterClient, &xpcmdbutton::Click, this, &ComptesClients::AjouterClientClick);
    connecterFicheClient();
    connecterControleurs();
    connecterAccueil();
}

ComptesClients::~ComptesClients() = default;

// After an invoice the client is shown again; any other change of the account only
// rebuilds its lists.
void ComptesClients::connecterControleurs() {
    connect(m_tickets, &ControleurTickets::compteModifie, this,
            &ComptesClients::miseajourlisteticket);
    connect(m_factures, &ControleurFactures::compteModifie, this,
            &ComptesClients::miseajourlisteticket);
    // After an invoice is written, the whole client is re-read, so the record and every list
    // reload from the base.
    connect(m_factures, &ControleurFactures::factureEcrite, this, &ComptesClients::ListclientClick);
    connect(m_paiements, &ControleurPaiements::compteModifie, this,
            &ComptesClients::miseajourlisteticket);
}

// The first steps a new shop is offered, in this order.
void ComptesClients::connecterAccueil() {
    m_accueil->ajouterAction(
        "premierClient", QStringLiteral("Créer un premier client"),
        QStringLiteral("Comme le bouton « Ajouter » de la liste des clients ; sa fiche se "
                       "remplit ensuite dans l'onglet « Fiche Client »."),
        [this] { AjouterClientClick(); });
    m_accueil->ajouterAction(
        "premiersProduits", QStringLiteral("Créer les premiers produits…"),
        QStringLiteral("Dans l'éditeur de produits de la caisse, la famille tapée à la main ; "
                       "les suivants se créent en caisse, par sa touche « Ajouter »."),
        [this] { premiersProduitsClick(); });
    m_accueil->ajouterAction(
        "coordonneesBoutique", QStringLiteral("Saisir les coordonnées de la boutique…"),
        QStringLiteral("Raison sociale, SIRET, TVA intracommunautaire, conditions de paiement : "
                       "ce que les factures aux entreprises doivent porter (menu « Outils »)."),
        [this] { ouvrirCoordonneesBoutique(contexte(), this); });
    // The panel stays hidden until montrerAccueil decides whether the shop is new.
    m_accueil->hide();
}

// The welcome stays while the shop holds neither a client nor a product.
void ComptesClients::montrerAccueil() {
    // raise() keeps the panel above the other widgets of fondinfos whenever it is shown.
    m_accueil->setVisible(boutiqueNeuve(contexte().BaseDonnees));
    m_accueil->raise();
}

void ComptesClients::premiersProduitsClick() {
    creerProduitHorsCaisse(contexte(), this);
    // Checked again after the editor, because the first product can end the "new shop" state.
    montrerAccueil();
}

BAR& ComptesClients::caisse() {
    return m_tickets->caisse();
}

// The payment tab's ticks follow the users' clicks only: rebuilding its lists ticks nothing.
void ComptesClients::miseajourlisteticket() {
    // The lists are rebuilt first, and only then is the payment controller told, so any ticks it
    // holds refer to rows that no longer exist.
    m_listes->miseajourlisteticket(numeroClientCourant());
    m_paiements->listesReconstruites();
}

// Any click on a row shows its client, also a click on the client already shown (to put
// back the tickets moved to `Afacturer`); a change of row by the keyboard does too. A
// click that changes the row shows the client once, on the change.
void ComptesClients::connecterListclient() {
    QListView* liste = controles().Listclient;
    liste->setModel(m_modeleClients);
    // During RafraichirListeClients the selection changes under m_reconstruction and is ignored,
    // because that function calls ListclientClick itself once the row is chosen.
    connect(liste->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_reconstruction)
            ListclientClick();
    });
    connect(liste, &QListView::clicked, this, [this](const QModelIndex& ligne) {
        // Current row 3, click on row 3: ligne 3 equals m_ligneAvantClic 3, so the client is
        // shown. A click on row 5 was already handled by currentRowChanged, and 5 differs from 3,
        // so it is skipped here.
        if (ligne.row() == m_ligneAvantClic)
            ListclientClick();
    });
    liste->viewport()->installEventFilter(this);
}

bool ComptesClients::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the press before the view moves the current index, so this records the row
    // as it was before the click.
    if (watched == controles().Listclient->viewport() && event->type() == QEvent::MouseButtonPress)
        m_ligneAvantClic = controles().Listclient->currentIndex().row();
    // The base filter's answer is returned, so the press still reaches the view.
    return ficheclients::eventFilter(watched, event);
}

void ComptesClients::connecterFicheClient() {
    const ControlesFicheClients& c = controles();
    connect(c.ClientModifier, &xpcmdbutton::Click, this, &ComptesClients::ClientModifierClick);
    connect(c.clientannuler, &xpcmdbutton::Click, this, &ComptesClients::clientannulerClick);
    connect(c.Supprimer, &xpcmdbutton::Click, this, &ComptesClients::SupprimerClick);
    connect(c.RecreerClient, &QPushButton::clicked, this, &ComptesClients::RecreerClientClick);
    connect(c.facturationElectronique, &QPushButton::clicked, this,
            &ComptesClients::facturationElectroniqueClick);
    // Every field of the record reports an edit, which disables the list panel through
    // ficheChangee.
    for (QLineEdit* champ : {c.clientnom, c.clienttelephone, c.clientfax, c.clientemail})
        connect(champ, &QLineEdit::textChanged, this, &ComptesClients::ficheChangee);
    connect(c.clientadresse, &QPlainTextEdit::textChanged, this, &ComptesClients::ficheChangee);
}

void ComptesClients::RafraichirListeClients(int choixcourant) {
    const ControlesFicheClients& c = controles();
    LignesClients lignes = listerClients(contexte().BaseDonnees);
    // The sort box's item data holds a TriClients value. Order by number keeps the rows as
    // listerClients returned them.
    if (static_cast<TriClients>(c.trier->currentData().toInt()) == TriClients::parNom)
        m_ordre.trier(lignes);
    m_reconstruction = true;
    m_modeleClients->remplacer(std::move(lignes));
    // ligneDe gives -1 when the client is not in the list, for instance after it was deleted; then
    // no row is selected and the tabs stay hidden.
    const int retenu = m_modeleClients->ligneDe(choixcourant);
    if (retenu >= 0)
        c.Listclient->setCurrentIndex(m_modeleClients->index(retenu));
    m_reconstruction = false;
    // The tabs are hidden here and shown again only through ListclientClick, which runs only when
    // a row was kept.
    c.SSTab1->hide();
    if (retenu >= 0)
        ListclientClick();
    // Re-enabling here is what ends the edit lock set by ficheChangee.
    c.fondclients->setEnabled(true);
    montrerAccueil();
}

void ComptesClients::ListclientClick() {
    const ControlesFicheClients& c = controles();
    const QModelIndex ligne = c.Listclient->currentIndex();
    // afficherClient leaves the record and the current client unchanged when no client has the
    // number it receives.
    afficherClient(ligne.isValid() ? m_modeleClients->numero(ligne.row()) : 0);
    c.SSTab1->show();
    c.fondclients->setEnabled(true);
    miseajourlisteticket();
}

void ComptesClients::afficherClient(int numero) {
    const std::optional<Client> client = lireClient(contexte().BaseDonnees, numero);
    if (!client)
        return;
    const ControlesFicheClients& c = controles();
    // The rollback restores the flag when the function returns, so the textChanged signals raised
    // by the setText calls below are not taken for edits.
    const QScopedValueRollback remplissage(m_remplissageFiche, true);
    c.clientnom->setText(client->nom);
    // The current client changes only after a successful read.
    m_client.definir(client->numero);
    c.clientnumero->setText(QString::number(client->numero));
    c.clientadresse->setPlainText(adressePourAffichage(client->adresse));
    c.clienttelephone->setText(NulVersVide(client->telephone).toString());
    c.clientfax->setText(NulVersVide(client->fax).toString());
    c.clientemail->setText(NulVersVide(client->email).toString());
}

void ComptesClients::trierClick() {
    RafraichirListeClients(numeroClientCourant());
}

void ComptesClients::AjouterClientClick() {
    const std::optional<int> numero = prochainNumeroClient(contexte().BaseDonnees);
    // The insert's error text is not checked; the refresh then selects the new number, or 0 when
    // no number could be computed.
    if (numero)
        ajouterClient(contexte().BaseDonnees, *numero, nomNouveauClient);
    RafraichirListeClients(numero.value_or(0));
}

void ComptesClients::ClientModifierClick() {
    Client client;
    // The record is saved under the current client's number; the number field is not read back.
    client.numero = numeroClientCourant();
    const ControlesFicheClients& c = controles();
    client.nom = c.clientnom->text();
    client.adresse = adressePourBase(c.clientadresse->toPlainText());
    client.telephone = VideVersNul(c.clienttelephone->text());
    client.fax = VideVersNul(c.clientfax->text());
    client.email = VideVersNul(c.clientemail->text());
    const QString erreur = enregistrerClient(contexte().BaseDonnees, client);
    if (!erreur.isEmpty())
        avertir(*this,
                QStringLiteral("La fiche du client n'a pas pu être enregistrée : ") + erreur);
    // The refresh reloads the record from the base, so after a failed save the stored values
    // replace the typed ones.
    RafraichirListeClients(client.numero);
}

void ComptesClients::clientannulerClick() {
    // Cancelling is a plain reload: the record is filled again from the base and the list panel is
    // enabled again.
    RafraichirListeClients(numeroClientCourant());
}

void ComptesClients::SupprimerClick() {
    const QString erreur = supprimerClient(contexte().BaseDonnees, numeroClientCourant());
    if (!erreur.isEmpty())
        avertir(*this, QStringLiteral("Le client n'a pas pu être supprimé : ") + erreur);
    // The deleted client's number is not passed on, so its row is not reselected.
    RafraichirListeClients(0);
}

void ComptesClients::RecreerClientClick() {
    const QString reponse =
        QInputDialog::getText(this, QString(), QStringLiteral("Nouveau ")).trimmed();
    if (reponse.isEmpty())
        return;
    bool entier = false;
    // "12a" or "1.5" fails toInt() and is refused with the message below.
    const int numero = reponse.toInt(&entier);
    if (!entier) {
        avertir(*this,
                QStringLiteral("« %1 » n'est pas un numéro de client : tapez un nombre entier.")
                    .arg(reponse));
        return;
    }
    // A number already taken is refused with its own message before any insert is tried.
    if (numeroClientExiste(contexte().BaseDonnees, numero)) {
        avertir(*this, QStringLiteral("Le numéro %1 est déjà celui d'un client.").arg(numero));
        return;
    }
    const QString erreur = ajouterClient(contexte().BaseDonnees, numero, nomNouveauClient);
    if (!erreur.isEmpty())
        avertir(*this, QStringLiteral("Le client n'a pas pu être recréé : ") + erreur);
    RafraichirListeClients(0);
}

void ComptesClients::facturationElectroniqueClick() {
    // The dialog deletes itself when closed, and open() shows it window-modal without blocking
    // this function.
    auto* fenetre = new FacturationClient(contexte(), numeroClientCourant(), this);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->open();
}

// Filling the record with a client is no edit: the list stays usable meanwhile, so it is
// neither repainted twice nor robbed of the focus.
void ComptesClients::ficheChangee() {
    // While the panel is disabled, another client cannot be picked with unsaved edits in the
    // record; a save or a cancel enables it again through RafraichirListeClients.
    if (!m_remplissageFiche)
        controles().fondclients->setEnabled(false);
}
