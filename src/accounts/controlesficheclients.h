#pragma once

class BarreSeparatrice;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class TicketDeCaisse;
class xpcmdbutton;

// The named controls of the main window, filled in by its builders; handlers reach the
// controls through these, never by name. Each member bears the control's designed name,
// which is also its objectName. Fixed captions (Label1 ... Label18) and the frames that
// only group controls (Shape1, Shape2) are named on screen only.
struct ControlesFicheClients {
    // The left pane, the splitter and the right pane.
    QFrame* fondclients = nullptr;
    QComboBox* trier = nullptr;
    xpcmdbutton* AjouterClient = nullptr;
    QListView* Listclient = nullptr;
    BarreSeparatrice* BarreSeparatrice1 = nullptr;
    QFrame* fondinfos = nullptr;
    QTabWidget* SSTab1 = nullptr;

    // "Tickets en cours", with its tabs "Visue Ticket" and "Facture".
    QListView* listetickets = nullptr;
    xpcmdbutton* Ajouterventes = nullptr;
    QTabWidget* SSTab2 = nullptr;
    xpcmdbutton* AfficherTicket = nullptr;
    xpcmdbutton* modifierticket = nullptr;
    TicketDeCaisse* Ticketcaisse = nullptr;
    xpcmdbutton* FactureToutAjouter = nullptr;
    xpcmdbutton* FactureAjouter = nullptr;
    xpcmdbutton* FactureEnlever = nullptr;
    xpcmdbutton* FactureToutEnelver = nullptr;
    QListView* Afacturer = nullptr;
    xpcmdbutton* Facturation = nullptr;

    // "Fiche Client".
    QLabel* clientnumero = nullptr;
    QLineEdit* clientnom = nullptr;
    QPlainTextEdit* clientadresse = nullptr;
    QLineEdit* clienttelephone = nullptr;
    QLineEdit* clientfax = nullptr;
    QLineEdit* clientemail = nullptr;
    xpcmdbutton* ClientModifier = nullptr;
    xpcmdbutton* clientannuler = nullptr;
    xpcmdbutton* Supprimer = nullptr;
    QPushButton* RecreerClient = nullptr;
    // Opens the client's e-invoicing data (SIREN, VAT number, delivery address).
    QPushButton* facturationElectronique = nullptr;

    // "Factures", with its tabs "Toutes les factures", "Paiements" and "Factures payées".
    QTabWidget* SSTab3 = nullptr;
    QListView* factureenattente = nullptr;
    xpcmdbutton* reimprimer = nullptr;
    xpcmdbutton* annulerfacture = nullptr;
    QListView* FacturePasPayees = nullptr;
    QLineEdit* PAYER_montant = nullptr;
    QLineEdit* PAYER_Date = nullptr;
    QComboBox* PAYER_typepaiement = nullptr;
    xpcmdbutton* PAYER_ajouter = nullptr;
    QListView* reglements = nullptr;
    QLabel* PAYER_sommefacture = nullptr;
    QLabel* PAYER_sommepaiement = nullptr;
    QLabel* factures_selectionnees = nullptr;
    QLabel* reglements_selectionnes = nullptr;
    QLabel* PAYER_difference = nullptr;
    xpcmdbutton* PAYER_valider = nullptr;
    QListView* facturespayees = nullptr;
    xpcmdbutton* reimprimerfacturepayee = nullptr;

    // The menu items "&Mettre à jour" (menus_outils(20)) and "&A Propos" (menus_aide(50)),
    // and the update check's timer.
    QAction* menus_outils_20 = nullptr;
    QAction* verifierJournal = nullptr;
    QAction* clotures = nullptr;
    QAction* archiver = nullptr;
    QAction* exportFec = nullptr;
    QAction* coordonneesBoutique = nullptr;
    QAction* tracabilite = nullptr;
    QAction* peripheriques = nullptr;
    QAction* menus_aide_50 = nullptr;
    QTimer* MiseAJour = nullptr;
};
