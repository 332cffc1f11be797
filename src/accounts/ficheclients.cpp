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
    m_miseAJour = new QTimer(this);
    m_miseAJour->setObjectName(QStringLiteral("MiseAJour"));
    m_miseAJour->setInterval(1000);
    m_largeurGauche = pixels(positionBarreDessin);
    resize(pixels(14145), pixels(7845));
}

void ficheclients::creerMenus() {
    menuBar()->addMenu(QStringLiteral("&Fichier"))->setObjectName(QStringLiteral("Fichier"));
    QMenu* outils = menuBar()->addMenu(QStringLiteral("&Outils"));
    outils->setObjectName(QStringLiteral("Outils"));
    outils->addAction(QStringLiteral("&Mettre à jour"))
        ->setObjectName(QStringLiteral("menus_outils(20)"));
    QMenu* aide = menuBar()->addMenu(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("Aide"));
    aide->addAction(QStringLiteral("&A Propos"))->setObjectName(QStringLiteral("menus_aide(50)"));
}

void ficheclients::creerPanneauClients(QWidget* centre) {
    m_fondclients = cadreNomme(centre, "fondclients");
    m_fondclients->setFrameShape(QFrame::NoFrame);
    m_fondclients->setGeometry(pixels(120), pixels(120), pixels(3255), pixels(5175));
    etiquette(m_fondclients, "Label1", QStringLiteral("Clients"))
        ->setGeometry(pixels(120), pixels(60), pixels(3015), pixels(255));
    auto* trier = new QComboBox(m_fondclients);
    trier->setObjectName(QStringLiteral("trier"));
    trier->setGeometry(pixels(120), pixels(330), pixels(3015), pixels(315));
    bouton(m_fondclients, "AjouterClient", QStringLiteral("Ajouter"))
        ->setGeometry(pixels(120), pixels(720), pixels(3015), pixels(375));
    // Thousands of clients: one-line rows of one height, filled from a model.
    auto* listclient = new QListView(m_fondclients);
    listclient->setObjectName(QStringLiteral("Listclient"));
    listclient->setUniformItemSizes(true);
    listclient->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listclient->setGeometry(pixels(120), pixels(1200), pixels(3015), pixels(3855));

    m_barre = cadreNomme(centre, "BarreSeparatrice1");
    m_barre->setFrameShape(QFrame::NoFrame);
    m_barre->setAutoFillBackground(true);
    m_barre->setPalette(QPalette(QColor(128, 128, 128)));
    m_barre->setCursor(Qt::SizeHorCursor);
    m_barre->setGeometry(pixels(positionBarreDessin), pixels(120), pixels(50), pixels(2775));
}

void ficheclients::creerPanneauInfos(QWidget* centre) {
    m_fondinfos = cadreNomme(centre, "fondinfos");
    m_fondinfos->setFrameShape(QFrame::NoFrame);
    m_fondinfos->setGeometry(pixels(3720), pixels(240), pixels(9375), pixels(6375));
    m_sstab1 = onglets(m_fondinfos, "SSTab1");
    m_sstab1->setGeometry(pixels(120), pixels(120), pixels(9015), pixels(6255));
    m_sstab1->addTab(creerOngletTickets(m_sstab1), QStringLiteral("Tickets en cours"));
    m_sstab1->addTab(creerOngletFicheClient(m_sstab1), QStringLiteral("Fiche Client"));
    m_sstab1->addTab(creerOngletFactures(m_sstab1), QStringLiteral("Factures"));
    m_sstab1->setCurrentIndex(2);
    m_sstab1->hide();
}

void ficheclients::Load() {
    m_demarrage = demarrer(m_contexte);
    if (!m_demarrage.erreurBase.isEmpty())
        QMessageBox::warning(this, QString(),
                             QStringLiteral("Erreur Ouverte Base de données : ") +
                                 m_demarrage.erreurBase,
                             QMessageBox::Ok);
    controle<TicketDeCaisse>("Ticketcaisse")->init();

    const QString position =
        m_contexte.parametre(QStringLiteral("barres"), QStringLiteral("clients"),
                             TexteNombreParametre(positionBarreDessin), Lire);
    const double lue = LireNombre(position);
    // A position the window cannot show (a damaged setting) falls back to the design.
    m_largeurGauche = pixels(lue >= 900 && lue <= 1e6 ? lue : positionBarreDessin);
    miseEnPage();

    auto* trier = controle<QComboBox>("trier");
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
    const QWidget* centre = centralWidget();
    const int hauteur = centre->height();
    const int gauche = std::min(m_largeurGauche, std::max(0, centre->width() - 20));
    m_fondclients->setGeometry(0, 0, gauche, hauteur);
    m_barre->setGeometry(gauche + 1, 0, pixels(50), hauteur);
    m_fondinfos->setGeometry(gauche + 7, 0, std::max(0, centre->width() - gauche - 7), hauteur);

    auto* listclient = controle<QListView>("Listclient");
    listclient->resize(std::max(0, m_fondclients->width() - 2 * listclient->x()),
                       std::max(0, m_fondclients->height() - listclient->y()));
    m_sstab1->resize(std::max(0, m_fondinfos->width() - 2 * m_sstab1->x()),
                     std::max(0, m_fondinfos->height() - 2 * m_sstab1->y()));
    const int positionReelle = twips(m_fondclients->x() + m_fondclients->width());
    if (!m_contexte.FichierParametres.isEmpty())
        m_contexte.parametre(QStringLiteral("barres"), QStringLiteral("clients"),
                             TexteNombreParametre(positionReelle), Ecrire);
}

void ficheclients::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    m_contexte.fermerBaseDonnees();
    QApplication::closeAllWindows();
}
