/*
 * Builds and runs the till window. The constructor lays out, in order, the background, the family
 * strip, the product area with its code field and price bubble, the ticket, display and keypad,
 * the peripherals and printer keys, and the header, each placed in twips inside m_fond; the fonts
 * of the display, the R label and the ticket ribbon then go to preparerGlyphes. ouvrirPour starts
 * a sale for a customer, possibly on an existing ticket, and disables the calling window until
 * Fermer or a close event enables it again and emits fermee.
 */
#include "till/bar.h"

#include "controls/boutoneclaire.h"
#include "controls/librairiegraphique.h"
#include "controls/picturebox.h"
#include "controls/placementtwips.h"
#include "controls/ticketdecaisse.h"
#include "controls/xpcmdbutton.h"
#include "controls/xptopbuttons.h"
#include "core/operations.h"
#include "core/tvadefaut.h"
#include "core/twips.h"
#include "till/afficheur.h"
#include "till/glyphesprets.h"
#include "till/lecteurcodebarres.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

// Sets the object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression.
template <class T> T* nomme(T* controle, const QString& nom) {
    controle->setObjectName(nom);
    return controle;
}

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte) {
    return nomme(new QLabel(texte, parent), QLatin1String(nom));
}

// Green figures on black, as on a shop's till display.
void styleAfficheur(QWidget* controle) {
    QPalette couleurs = controle->palette();
    for (const auto role : {QPalette::Window, QPalette::Base})
        couleurs.setColor(role, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text})
        couleurs.setColor(role, QColor(0, 255, 0));
    controle->setPalette(couleurs);
    // Without automatic filling a label would not paint its Window colour and would show its
    // parent's background behind the green text.
    controle->setAutoFillBackground(true);
}

} // namespace

BAR::BAR(ContexteApplication& contexte, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_contexte(contexte),
      m_lecteurCodes(new LecteurCodeBarres(this)) {
    setObjectName(QStringLiteral("BAR"));
    // The size is set before creerFond, which gives the drawing area the window's rect.
    resize(pixels(13695), pixels(9120));
    creerFond();
    creerBandeFamilles();
    creerZoneProduits();
    creerTicketEtClavier();
    creerPeripheriques();
    creerTouchesImprimante();
    creerEntete();
    RafraichirBoutons(QString(), 0);
    // Last, so it gets the display's font as set to 13-point bold in creerTicketEtClavier rather
    // than the default one.
    preparerGlyphes({m_afficheur->font(), m_r->font(), m_ticket->policeRuban()});
}

void BAR::creerFond() {
    m_dessin = nomme(new PictureBox(this), QStringLiteral("dessin"));
    m_dessin->setBackgroundColour(QColor(255, 128, 128));
    m_dessin->setGeometry(rect());
    m_fond = nomme(new QFrame(m_dessin), QStringLiteral("Fond"));
    m_fond->setAutoFillBackground(true);
    // The frame at the origin holds nearly every other control; the part of the window outside it
    // shows the drawing's background colour.
    placerEnTwips(m_fond, 0, 0, 12600, 7695);
}

void BAR::creerBandeFamilles() {
    m_fondcategories = nomme(new QFrame(m_fond), QStringLiteral("fondcategories"));
    m_fondcategories->setAutoFillBackground(true);
    m_fondcategories->setBackgroundRole(QPalette::Mid);
    placerEnTwips(m_fondcategories, 240, 240, 11775, 375);
    boutonFamille(0)->hide();
    m_familleencours = etiquette(m_fond, "familleencours", QStringLiteral("Familles"));
    QFont gras = m_familleencours->font();
    gras.setPointSizeF(12);
    gras.setWeight(QFont::Black);
    m_familleencours->setFont(gras);
    placerEnTwips(m_familleencours, 240, 675, 7095, 375);
}

void BAR::creerZoneProduits() {
    m_photofond = nomme(new QFrame(m_fond), QStringLiteral("photofond"));
    m_photofond->setAutoFillBackground(true);
    m_photofond->setBackgroundRole(QPalette::Midlight);
    placerEnTwips(m_photofond, 240, 960, 7455, 6135);
    boutonProduit(0);
    placerEnTwips(etiquette(m_photofond, "Label1", QStringLiteral("Code bête")), 3720, 5760, 1035,
                  285);
    m_codeBete = nomme(new QLineEdit(m_photofond), QStringLiteral("CodeBete"));
    placerEnTwips(m_codeBete, 4800, 5760, 1815, 285);
    // The event filter lets BAR see the code field's events before the field does.
    m_codeBete->installEventFilter(this);
    auto* ajouter = nomme(new xpcmdbutton(m_photofond), QStringLiteral("ajouterbouton"));
    ajouter->setCaption(QStringLiteral("Ajouter"));
    placerEnTwips(ajouter, 6720, 5640, 615, 375);
    connect(ajouter, &xpcmdbutton::Click, this, &BAR::ajouterboutonClick);

    m_bulleprix = nomme(new QFrame(m_photofond), QStringLiteral("bulleprix"));
    m_bulleprix->setStyleSheet(QStringLiteral("background: #FFFF80; border: 1px solid black;"));
    placerEnTwips(m_bulleprix, 0, 0, 1095, 255);
    // Kept at the size just placed, before anything else can resize the bubble.
    m_tailleBulle = m_bulleprix->size();
    m_bulleprix2 = etiquette(m_bulleprix, "bulleprix2", QStringLiteral("prix"));
    m_bulleprix2->setAlignment(Qt::AlignCenter);
    m_bulleprix2->setGeometry(m_bulleprix->rect());
    // Mouse tracking sends moves without a pressed button to the event filter installed next.
    m_bulleprix2->setMouseTracking(true);
    m_bulleprix2->installEventFilter(this);
    // Hidden until a price is to be shown.
    m_bulleprix->hide();
}

void BAR::creerTicketEtClavier() {
    m_ticket = nomme(new TicketDeCaisse(m_fond), QStringLiteral("Ticket"));
    placerEnTwips(m_ticket, 7800, 720, 4695, 3975);
    m_r = etiquette(m_fond, "R", QString());
    m_r->setAlignment(Qt::AlignCenter);
    styleAfficheur(m_r);
    placerEnTwips(m_r, 9000, 4800, 495, 375);
    m_afficheur = nomme(new Afficheur(QStringLiteral("0.00"), m_fond), QStringLiteral("afficheur"));
    m_afficheur->setAlignment(Qt::AlignRight);
    QFont grand = m_afficheur->font();
    grand.setPointSizeF(13);
    grand.setBold(true);
    grand.setStyleStrategy(QFont::PreferNoShaping);
    m_afficheur->setFont(grand);
    styleAfficheur(m_afficheur);
    placerEnTwips(m_afficheur, 9480, 4800, 2535, 375);
    m_afficheur->installEventFilter(this);
    auto* annuler = nomme(new xpcmdbutton(m_fond), QStringLiteral("annulerfrappe"));
    annuler->setCaption(QStringLiteral("Annuler"));
    placerEnTwips(annuler, 7800, 4800, 1095, 495);
    connect(annuler, &xpcmdbutton::Click, this, &BAR::annulerfrappeClick);

    // Keys 1 to 9 fill three columns from the bottom row up: key 5 is at column (5 − 1) % 3 = 1, x
    // 9600, and row (5 − 1) / 3 = 1, y 5880; key 9 is at (10200, 5280). Key 0 is double width
    // under 1 and 2, and index 10 is the point key under 3.
    static const int colonnes[] = {9000, 9600, 10200};
    for (int index = 0; index <= 10; ++index) {
        auto* touche = nomme(new xpcmdbutton(m_fond), QStringLiteral("calc(%1)").arg(index));
        touche->setCaption(index == 10 ? QStringLiteral(".") : QString::number(index));
        if (index == 0)
            placerEnTwips(touche, 9000, 7080, 1095, 495);
        else if (index == 10)
            placerEnTwips(touche, 10200, 7080, 495, 495);
        else
            placerEnTwips(touche, colonnes[(index - 1) % 3], 6480 - 600 * ((index - 1) / 3), 495,
                          495);
        // index is captured by value, so each key reports its own number; m_calc holds the keys in
        // that order, the point at index 10.
        connect(touche, &xpcmdbutton::Click, this, [this, index] { calcClick(index); });
        m_calc.append(touche);
    }
}

void BAR::creerEntete() {
    auto* quitter = nomme(new xpcmdbutton(m_fond), QStringLiteral("Quitter"));
    placerEnTwips(quitter, 11400, 6960, 615, 615);
    // The Quitter key and the top-corner button both go through Fermer.
    connect(quitter, &xpcmdbutton::Click, this, &BAR::Fermer);
    auto* fermer = nomme(new xptopbuttons(m_fond), QStringLiteral("xptopbuttons1"));
    placerEnTwips(fermer, 12210, 45, 315, 315);
    connect(fermer, &xptopbuttons::Click, this, &BAR::Fermer);
    placerEnTwips(etiquette(m_fond, "Label2", QStringLiteral("Clients :")), 375, 15, 900, 225);
    m_reservation = etiquette(m_fond, "reservation", QString());
    placerEnTwips(m_reservation, 1335, 15, 1100, 225);
    m_nomclient = etiquette(m_fond, "nomclient", QString());
    placerEnTwips(m_nomclient, 2520, 0, 5000, 240);
    m_infos = etiquette(m_fond, "infos", QString());
    m_infos->setFrameShape(QFrame::Box);
    placerEnTwips(m_infos, 240, 7290, 7815, 285);
}

void BAR::OuvrirCaisse() {
    Librairie_Graphique::PeindreFondFenetre(*m_dessin, *m_fond);
    // Each opening starts from empty totals and the default VAT rate taken from the context.
    m_totaux = TotauxTVA();
    m_tauxDefaut = tauxTVADefaut(m_contexte);
    const QDateTime maintenant = QDateTime::currentDateTime();
    // A ticket is known by its date-time to the second: no milliseconds.
    m_contexte.DateTicket = maintenant.addMSecs(-maintenant.time().msec());
    m_ticket->init();
    afficherPeripheriques();
    preparerAjoutOperation(m_contexte);
    preparerImprimante();
}

void BAR::definirClient(int numero, const QString& nom) {
    m_numeroClient = numero;
    m_reservation->setText(QString::number(numero));
    m_nomclient->setText(nom);
}

void BAR::ouvrirPour(int numeroClient, const QString& nomClient,
                     const std::optional<QDateTime>& ticketRepris, QWidget* appelant) {
    // The added lines of an earlier sale are dropped before the till is opened.
    m_contexte.LignesAjoutees.clear();
    OuvrirCaisse();
    // Pending events are handled before the customer is set and the window appears.
    QCoreApplication::processEvents();
    definirClient(numeroClient, nomClient);
    show();
    // Set after OuvrirCaisse, which stamps DateTicket with the current time, so a resumed ticket
    // keeps its own date.
    if (ticketRepris)
        m_contexte.DateTicket = *ticketRepris;
    // The caller is disabled only once the till is on screen.
    DefinirFenetreAppelante(appelant);
    if (ticketRepris)
        rafraichir_ticket();
}

void BAR::DefinirFenetreAppelante(QWidget* appelant) {
    m_appelant = appelant;
    // A null caller is allowed: nothing is disabled, and Fermer then has nothing to enable again.
    if (appelant)
        appelant->setEnabled(false);
}

void BAR::Fermer() {
    // Visibility is read before hide, so the drawer step and fermee happen once per opening even
    // if Fermer is called on a till already hidden; the caller is enabled again either way.
    const bool ouverte = isVisible();
    if (m_appelant)
        m_appelant->setEnabled(true);
    hide();
    if (ouverte) {
        tiroirEnFinDeTicket();
        Q_EMIT fermee();
    }
}

// However the till is closed, the calling window must come back to life.
void BAR::closeEvent(QCloseEvent* event) {
    // The same steps as Fermer for a close that does not go through it; accepting the event lets
    // the window close.
    const bool ouverte = isVisible();
    if (m_appelant)
        m_appelant->setEnabled(true);
    event->accept();
    if (ouverte) {
        tiroirEnFinDeTicket();
        Q_EMIT fermee();
    }
}

void BAR::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Activation is requested on every show, not only the first, before donnerFocusAfficheur runs.
    activateWindow();
    donnerFocusAfficheur();
}
