#include "ficheclients.h"

#include "controlesfiche.h"
#include "conversion.h"
#include "ongletsfiche.h"
#include "parametreini.h"
#include "ticketdecaisse.h"
#include "twips.h"
#include "xpcmdbutton.h"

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
    setAttribute(Qt::WA_QuitOnClose);
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    centre->installEventFilter(this);
    creerMenus();
    creerPanneauClients(centre);
    creerPanneauInfos(centre);
    m_controles.MiseAJour = new QTimer(this);
    m_controles.MiseAJour->setObjectName(QStringLiteral("MiseAJour"));
    m_controles.MiseAJour->setInterval(1000);
    m_largeurGauche = pixels(positionBarreDessin);
    resize(pixels(14145), pixels(7845));
}

void ficheclients::creerMenus() {
    menuBar()->addMenu(QStringLiteral("&Fichier"))->setObjectName(QStringLiteral("Fichier"));
    QMenu* outils = menuBar()->addMenu(QStringLiteral("&Outils"));
    outils->setObjectName(QStringLiteral("Outils"));
    m_controles.menus_outils_20 = outils->addAction(QStringLiteral("&Mettre à jour"));
    m_controles.menus_outils_20->setObjectName(QStringLiteral("menus_outils(20)"));
    QMenu* aide = menuBar()->addMenu(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("Aide"));
    m_controles.menus_aide_50 = aide->addAction(QStringLiteral("&A Propos"));
    m_controles.menus_aide_50->setObjectName(QStringLiteral("menus_aide(50)"));
}

void ficheclients::creerPanneauClients(QWidget* centre) {
    ControlesFicheClients& c = m_controles;
    c.fondclients = cadreNomme(centre, "fondclients");
    c.fondclients->setFrameShape(QFrame::NoFrame);
    c.fondclients->setGeometry(pixels(120), pixels(120), pixels(3255), pixels(5175));
    etiquette(c.fondclients, "Label1", QStringLiteral("Clients"))
        ->setGeometry(pixels(120), pixels(60), pixels(3015), pixels(255));
    c.trier = new QComboBox(c.fondclients);
    c.trier->setObjectName(QStringLiteral("trier"));
    c.trier->setGeometry(pixels(120), pixels(330), pixels(3015), pixels(315));
    c.AjouterClient = bouton(c.fondclients, "AjouterClient", QStringLiteral("Ajouter"));
    c.AjouterClient->setGeometry(pixels(120), pixels(720), pixels(3015), pixels(375));
    // Thousands of clients: one-line rows of one height, filled from a model.
    c.Listclient = new QListView(c.fondclients);
    c.Listclient->setObjectName(QStringLiteral("Listclient"));
    c.Listclient->setUniformItemSizes(true);
    c.Listclient->setEditTriggers(QAbstractItemView::NoEditTriggers);
    c.Listclient->setGeometry(pixels(120), pixels(1200), pixels(3015), pixels(3855));

    c.BarreSeparatrice1 = cadreNomme(centre, "BarreSeparatrice1");
    c.BarreSeparatrice1->setFrameShape(QFrame::NoFrame);
    c.BarreSeparatrice1->setAutoFillBackground(true);
    c.BarreSeparatrice1->setPalette(QPalette(QColor(128, 128, 128)));
    c.BarreSeparatrice1->setCursor(Qt::SizeHorCursor);
    c.BarreSeparatrice1->setGeometry(pixels(positionBarreDessin), pixels(120), pixels(50),
                                     pixels(2775));
}

void ficheclients::creerPanneauInfos(QWidget* centre) {
    ControlesFicheClients& c = m_controles;
    c.fondinfos = cadreNomme(centre, "fondinfos");
    c.fondinfos->setFrameShape(QFrame::NoFrame);
    c.fondinfos->setGeometry(pixels(3720), pixels(240), pixels(9375), pixels(6375));
    c.SSTab1 = onglets(c.fondinfos, "SSTab1");
    c.SSTab1->setGeometry(pixels(120), pixels(120), pixels(9015), pixels(6255));
    c.SSTab1->addTab(creerOngletTickets(c.SSTab1, c), QStringLiteral("Tickets en cours"));
    c.SSTab1->addTab(creerOngletFicheClient(c.SSTab1, c), QStringLiteral("Fiche Client"));
    c.SSTab1->addTab(creerOngletFactures(c.SSTab1, c), QStringLiteral("Factures"));
    c.SSTab1->setCurrentIndex(2);
    c.SSTab1->hide();
}

void ficheclients::Load() {
    m_demarrage = demarrer(m_contexte);
    if (!m_demarrage.erreurBase.isEmpty())
        QMessageBox::warning(this, QString(),
                             QStringLiteral("Erreur Ouverte Base de données : ") +
                                 m_demarrage.erreurBase,
                             QMessageBox::Ok);
    m_controles.Ticketcaisse->init();

    const QString position =
        m_contexte.parametre(QStringLiteral("barres"), QStringLiteral("clients"),
                             TexteNombreParametre(positionBarreDessin), Lire);
    const double lue = LireNombre(position);
    // A position the window cannot show (a damaged setting) falls back to the design.
    m_largeurGauche = pixels(lue >= 900 && lue <= 1e6 ? lue : positionBarreDessin);
    miseEnPage();

    QComboBox* trier = m_controles.trier;
    trier->addItem(QStringLiteral("Tri par nom"));
    trier->addItem(QStringLiteral("Tri par numéro"));
    trier->setCurrentIndex(1);
    RafraichirListeClients(0);
}

void ficheclients::RafraichirListeClients(int) {}

void ficheclients::miseajourlisteticket() {}

bool ficheclients::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        miseEnPage();
    return QMainWindow::eventFilter(watched, event);
}

// The left pane ends at the splitter, the bar follows one pixel after it and the right
// pane six pixels after the bar, both panes taking the full height; the list and the
// tab container then fill their panes and the position is remembered.
void ficheclients::miseEnPage() {
    const ControlesFicheClients& c = m_controles;
    const QWidget* centre = centralWidget();
    const int hauteur = centre->height();
    const int gauche = std::min(m_largeurGauche, std::max(0, centre->width() - 20));
    c.fondclients->setGeometry(0, 0, gauche, hauteur);
    c.BarreSeparatrice1->setGeometry(gauche + 1, 0, pixels(50), hauteur);
    c.fondinfos->setGeometry(gauche + 7, 0, std::max(0, centre->width() - gauche - 7), hauteur);

    c.Listclient->resize(std::max(0, c.fondclients->width() - 2 * c.Listclient->x()),
                         std::max(0, c.fondclients->height() - c.Listclient->y()));
    c.SSTab1->resize(std::max(0, c.fondinfos->width() - 2 * c.SSTab1->x()),
                     std::max(0, c.fondinfos->height() - 2 * c.SSTab1->y()));
    const int positionReelle = twips(c.fondclients->x() + c.fondclients->width());
    if (!m_contexte.FichierParametres.isEmpty())
        m_contexte.parametre(QStringLiteral("barres"), QStringLiteral("clients"),
                             TexteNombreParametre(positionReelle), Ecrire);
}

void ficheclients::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    m_contexte.fermerBaseDonnees();
    QApplication::closeAllWindows();
}
