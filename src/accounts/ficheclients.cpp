/*
 * Builds the main client window. It has a menu bar whose Outils actions open the update, journal
 * check, closings, archive, FEC export, shop details, traceability and cash-register tools, a
 * client pane on the left, and a tabbed information pane on the right, with a draggable bar
 * between the panes. The constructor only creates and places widgets in twips; the database work
 * waits for Load. Resize events on the central widget, caught by eventFilter, and the bar's
 * Changed signal both go to BarreSeparatrice1Changed, which refits the list and tabs and saves the
 * split. Closing the window closes the database and every other window.
 */
#include "accounts/ficheclients.h"

#include "about/intro.h"
#include "accounts/clients.h"
#include "accounts/controlesfiche.h"
#include "accounts/coordonneesboutique.h"
#include "accounts/ongletsfiche.h"
#include "accounts/outilsjournal.h"
#include "accounts/peripheriquescaisse.h"
#include "controls/barreseparatrice.h"
#include "controls/placementtwips.h"
#include "controls/saveposition.h"
#include "controls/ticketdecaisse.h"
#include "controls/xpcmdbutton.h"
#include "core/conversion.h"
#include "core/parametreini.h"
#include "core/twips.h"
#include "exports/fenetrefec.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

namespace {

// The splitter's designed left edge, where the left pane ends before any setting.
constexpr int positionBarreDessin = 3480;

} // namespace

ficheclients::ficheclients(ContexteApplication& contexte, QWidget* parent)
    : QMainWindow(parent), m_contexte(contexte) {
    setObjectName(QStringLiteral("ficheclients"));
    setWindowTitle(QStringLiteral("PLIXOR Boucherie"));
    // Closing this window ends the application.
    setAttribute(Qt::WA_QuitOnClose);
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    // Lets eventFilter see the central widget's resizes and refit the panes to the new size.
    centre->installEventFilter(this);
    creerMenus();
    creerPanneauClients(centre);
    creerPanneauInfos(centre);
    // A one-second timer, created and named here but not started.
    m_controles.MiseAJour = new QTimer(this);
    m_controles.MiseAJour->setObjectName(QStringLiteral("MiseAJour"));
    m_controles.MiseAJour->setInterval(1000);
    // The window's designed size of 14145 by 7845 twips, converted to pixels.
    resize(pixels(14145), pixels(7845));
}

void ficheclients::creerMenus() {
    menuBar()->addMenu(QStringLiteral("&Fichier"))->setObjectName(QStringLiteral("Fichier"));
    QMenu* outils = menuBar()->addMenu(QStringLiteral("&Outils"));
    outils->setObjectName(QStringLiteral("Outils"));
    m_controles.menus_outils_20 = outils->addAction(QStringLiteral("&Mettre à jour"));
    m_controles.menus_outils_20->setObjectName(QStringLiteral("menus_outils(20)"));
    m_controles.verifierJournal = outils->addAction(QStringLiteral("&Vérifier le journal"));
    m_controles.verifierJournal->setObjectName(QStringLiteral("verifierJournal"));
    m_controles.clotures = outils->addAction(QStringLiteral("&Clôtures…"));
    m_controles.clotures->setObjectName(QStringLiteral("clotures"));
    m_controles.archiver = outils->addAction(QStringLiteral("&Archiver une période…"));
    m_controles.archiver->setObjectName(QStringLiteral("archiver"));
    m_controles.exportFec = outils->addAction(QStringLiteral("&Exporter les écritures (FEC)…"));
    m_controles.exportFec->setObjectName(QStringLiteral("exportFec"));
    m_controles.coordonneesBoutique =
        outils->addAction(QStringLiteral("Coordonnées de la &boutique…"));
    m_controles.coordonneesBoutique->setObjectName(QStringLiteral("coordonneesBoutique"));
    m_controles.tracabilite = outils->addAction(QStringLiteral("&Registre de traçabilité…"));
    m_controles.tracabilite->setObjectName(QStringLiteral("tracabilite"));
    m_controles.peripheriques = outils->addAction(QStringLiteral("&Périphériques de caisse…"));
    m_controles.peripheriques->setObjectName(QStringLiteral("peripheriques"));
    QMenu* aide = menuBar()->addMenu(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("Aide"));
    m_controles.menus_aide_50 = aide->addAction(QStringLiteral("&A Propos"));
    m_controles.menus_aide_50->setObjectName(QStringLiteral("menus_aide(50)"));
    connect(m_controles.menus_outils_20, &QAction::triggered, this,
            [this] { intro::miseAJour(m_contexte, this); });
    connect(m_controles.verifierJournal, &QAction::triggered, this,
            [this] { verifierLeJournal(m_contexte, this); });
    connect(m_controles.clotures, &QAction::triggered, this,
            [this] { ouvrirClotures(m_contexte, this); });
    connect(m_controles.archiver, &QAction::triggered, this,
            [this] { archiverUnePeriode(m_contexte, this); });
    // Deleted on close and opened with open(), which does not block, so a new FEC window is made
    // for each use.
    connect(m_controles.exportFec, &QAction::triggered, this, [this] {
        auto* fenetre = new FenetreFec(m_contexte, this);
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        fenetre->open();
    });
    connect(m_controles.coordonneesBoutique, &QAction::triggered, this,
            [this] { ouvrirCoordonneesBoutique(m_contexte, this); });
    connect(m_controles.tracabilite, &QAction::triggered, this,
            [this] { ouvrirTracabilite(m_contexte, this); });
    connect(m_controles.peripheriques, &QAction::triggered, this,
            [this] { ouvrirPeripheriquesCaisse(m_contexte, this); });
    connect(m_controles.menus_aide_50, &QAction::triggered, this,
            [this] { intro::ouvrir(m_contexte, this); });
}

void ficheclients::creerPanneauClients(QWidget* centre) {
    ControlesFicheClients& c = m_controles;
    c.fondclients = cadreNomme(centre, "fondclients");
    c.fondclients->setFrameShape(QFrame::NoFrame);
    // The client pane spans 120 to 3375 twips across, ending just left of the bar at 3480.
    placerEnTwips(c.fondclients, 120, 120, 3255, 5175);
    placerEnTwips(etiquette(c.fondclients, "Label1", QStringLiteral("Clients")), 120, 60, 3015,
                  255);
    c.trier = new QComboBox(c.fondclients);
    c.trier->setObjectName(QStringLiteral("trier"));
    placerEnTwips(c.trier, 120, 330, 3015, 315);
    c.AjouterClient = bouton(c.fondclients, "AjouterClient", QStringLiteral("Ajouter"));
    placerEnTwips(c.AjouterClient, 120, 720, 3015, 375);
    // Thousands of clients: one-line rows of one height, filled from a model.
    c.Listclient = new QListView(c.fondclients);
    c.Listclient->setObjectName(QStringLiteral("Listclient"));
    c.Listclient->setUniformItemSizes(true);
    c.Listclient->setEditTriggers(QAbstractItemView::NoEditTriggers);
    placerEnTwips(c.Listclient, 120, 1200, 3015, 3855);

    c.BarreSeparatrice1 = new BarreSeparatrice(centre);
    c.BarreSeparatrice1->setObjectName(QStringLiteral("BarreSeparatrice1"));
    // The bar is 105 twips wide, so it sits between the client pane's right edge at 3375 and the
    // information pane's left edge at 3720.
    placerEnTwips(c.BarreSeparatrice1, positionBarreDessin, 120, 105, 2775);
    connect(c.BarreSeparatrice1, &BarreSeparatrice::Changed, this,
            &ficheclients::BarreSeparatrice1Changed);
}

void ficheclients::creerPanneauInfos(QWidget* centre) {
    ControlesFicheClients& c = m_controles;
    c.fondinfos = cadreNomme(centre, "fondinfos");
    c.fondinfos->setFrameShape(QFrame::NoFrame);
    placerEnTwips(c.fondinfos, 3720, 240, 9375, 6375);
    c.SSTab1 = onglets(c.fondinfos, "SSTab1");
    placerEnTwips(c.SSTab1, 120, 120, 9015, 6255);
    c.SSTab1->addTab(creerOngletTickets(c.SSTab1, c), QStringLiteral("Tickets en cours"));
    c.SSTab1->addTab(creerOngletFicheClient(c.SSTab1, c), QStringLiteral("Fiche Client"));
    c.SSTab1->addTab(creerOngletFactures(c.SSTab1, c), QStringLiteral("Factures"));
    // Index 2 is the Factures tab. The whole tab container starts hidden.
    c.SSTab1->setCurrentIndex(2);
    c.SSTab1->hide();
}

void ficheclients::Load() {
    // The startup result is kept as a member. Its messages are shown one at a time, each modal,
    // before anything else is set up.
    m_demarrage = demarrer(m_contexte);
    for (const QString& message : m_demarrage.messages())
        QMessageBox::warning(this, QString(), message, QMessageBox::Ok);
    // Runs after startup, so the closings see the database as startup left it.
    attacherClotures();
    m_controles.Ticketcaisse->init();
    attacherBarre();

    QComboBox* trier = m_controles.trier;
    trier->addItem(QStringLiteral("Tri par nom"), static_cast<int>(TriClients::parNom));
    trier->addItem(QStringLiteral("Tri par numéro"), static_cast<int>(TriClients::parNumero));
    // Index 1 is the sort by number, the second item added.
    trier->setCurrentIndex(1);
    RafraichirListeClients(0);
    SavePosition::attacher(*this, m_contexte.FichierParametres, QStringLiteral("ficheclients"),
                           m_contexte.programme());
}

// The days, months and years ended are closed now, and each day at midnight after.
void ficheclients::attacherClotures() {
    // Without an open database, no closings are made and no midnight check is set up.
    if (!m_contexte.baseOuverte())
        return;
    // Owned by the window. Its messages appear as warnings over the window.
    m_clotures =
        std::make_unique<ClotureMinuit>(m_contexte.BaseDonnees, [this](const QString& message) {
            QMessageBox::warning(this, QString(), message, QMessageBox::Ok);
        });
    m_clotures->demarrer();
}

void ficheclients::RafraichirListeClients(int) {}

void ficheclients::miseajourlisteticket() {}

// The split is where the user left it at the last run, or at the bar's designed place. A
// damaged setting counts as 0: the client pane is then closed, the bar at the left edge
// ready to be dragged open again.
void ficheclients::attacherBarre() {
    ControlesFicheClients& c = m_controles;
    // With no saved setting, the bar's designed place of 3480 twips is read as text, the same form
    // that is saved.
    const QString position =
        m_contexte.parametre(QStringLiteral("barres"), QStringLiteral("clients"),
                             TexteNombreParametre(positionBarreDessin), Lire);
    c.BarreSeparatrice1->Controle_GAUCHEDROITE(c.fondclients, c.fondinfos,
                                               BarreSeparatrice::positionDepuisTexte(position),
                                               centralWidget());
}

bool ficheclients::eventFilter(QObject* watched, QEvent* event) {
    // The attachee test matters because the constructor's resize comes before Load has attached
    // the bar; until then, resizes are ignored.
    if (watched == centralWidget() && event->type() == QEvent::Resize &&
        m_controles.BarreSeparatrice1->attachee()) {
        // Lets the bar refit itself to the new size before the panes' contents are refitted.
        m_controles.BarreSeparatrice1->REFRESHING();
        BarreSeparatrice1Changed();
    }
    return QMainWindow::eventFilter(watched, event);
}

// The list and the tab container fill their panes, and the split is remembered.
void ficheclients::BarreSeparatrice1Changed() {
    const ControlesFicheClients& c = m_controles;
    // Keeps the list's left margin on the right as well; for example, a 217-pixel pane with the
    // list at x 8 gives 201. max(0) keeps the size valid when the pane is dragged shut.
    c.Listclient->resize(std::max(0, c.fondclients->contentsRect().width() - 2 * c.Listclient->x()),
                         std::max(0, c.fondclients->height() - c.Listclient->y()));
    // The split is saved only when a settings file is named, on every change.
    if (!m_contexte.FichierParametres.isEmpty())
        m_contexte.parametre(QStringLiteral("barres"), QStringLiteral("clients"),
                             TexteNombreParametre(c.BarreSeparatrice1->PositionReelle()), Ecrire);
    // The tabs keep the same margin on each side of the information pane, in both width and
    // height.
    c.SSTab1->resize(std::max(0, c.fondinfos->contentsRect().width() - 2 * c.SSTab1->x()),
                     std::max(0, c.fondinfos->contentsRect().height() - 2 * c.SSTab1->y()));
}

void ficheclients::closeEvent(QCloseEvent* event) {
    // The database is closed only after the base close handling has run. closeAllWindows then
    // closes any dialogs still open.
    QMainWindow::closeEvent(event);
    m_contexte.fermerBaseDonnees();
    QApplication::closeAllWindows();
}
