#include "controls/barreseparatrice.h"

#include "controls/librairiegraphique.h"
#include "core/conversion.h"
#include "core/parametreini.h"

#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int largeurBarreTwips = 50;
constexpr int intervalleClignotement = 100; // ms
constexpr int ticksClignotement = 5;
// The right pane starts this many pixels after the left pane's right edge.
constexpr int ecartPanneauDroit = 7;
constexpr QRgb Noir = 0xFF000000;

int entierBorne(double valeur) {
    if (!std::isfinite(valeur))
        return 0;
    return static_cast<int>(std::clamp(std::round(valeur), double(INT_MIN), double(INT_MAX)));
}

int xGlobal(const QWidget& controle) {
    return controle.mapToGlobal(QPoint(0, 0)).x();
}

} // namespace

BarreSeparatrice::BarreSeparatrice(QWidget* parent)
    : QWidget(parent), m_clignotement(new QTimer(this)) {
    setObjectName(QStringLiteral("BarreSeparatrice"));
    setAutoFillBackground(true);
    colorer(Gris);
    setCursor(Qt::SizeHorCursor);
    setMouseTracking(true);
    m_clignotement->setObjectName(QStringLiteral("clignotement"));
    m_clignotement->setInterval(intervalleClignotement);
    connect(m_clignotement, &QTimer::timeout, this, &BarreSeparatrice::clignotementTick);
    resize(largeurBarre(), height());
}

int BarreSeparatrice::positionDepuisTexte(const QString& texte) {
    return entierBorne(LireNombre(texte));
}

void BarreSeparatrice::attacher(QWidget* g, QWidget* d, QWidget* control_parent) {
    m_gauche = g;
    m_droite = d;
    m_parent = control_parent;
    m_occupee = false;
}

void BarreSeparatrice::Controle_GAUCHEDROITE(QWidget* g, QWidget* d, int positionorigine,
                                             QWidget* control_parent) {
    attacher(g, d, control_parent);
    m_largeurVoulue = std::max(0, entierBorne(positionorigine / twipsParPixel()));
    if (g)
        g->resize(m_largeurVoulue, g->height());
    REFRESHING();
}

void BarreSeparatrice::Controle_GAUCHEDROITE_avecMEMOIRE(QWidget* g, QWidget* d,
                                                         QWidget* control_parent,
                                                         const QString& IO_rubrique,
                                                         const QString& IO_variable,
                                                         const QString& IO_fichier) {
    attacher(g, d, control_parent);
    m_rubrique = IO_rubrique;
    m_variable = IO_variable;
    m_fichier = IO_fichier;
    if (!g)
        return;
    g->move(0, g->y());
    const QString largeurActuelle = TexteNombreParametre(entierBorne(g->width() * twipsParPixel()));
    const QString lue = m_fichier.isEmpty() ? largeurActuelle
                                            : ParametreINI(m_rubrique, m_variable, largeurActuelle,
                                                           m_fichier, LireEtGarderDefaut);
    m_largeurVoulue = std::max(0, entierBorne(positionDepuisTexte(lue) / twipsParPixel()));
    REFRESHING();
}

void BarreSeparatrice::REFRESHING() {
    if (m_occupee || !attachee())
        return;
    m_appuye = true;
    miseEnPage(m_largeurVoulue);
}

// The layout step. The bar is placed again one pixel after the left pane, so the first
// layout after attaching already follows the pixel rule.
void BarreSeparatrice::miseEnPage(int largeurGauche) {
    m_appuye = false;
    m_largeurVoulue = std::max(0, largeurGauche);
    const int largeur = std::min(m_largeurVoulue, largeurMaximale());
    const int hauteur = m_parent->contentsRect().height();
    m_gauche->setGeometry(0, 0, largeur, hauteur);
    const QWidget* conteneurDroit = m_droite->parentWidget();
    const int gaucheDroit = largeur + ecartPanneauDroit;
    const int largeurConteneur = conteneurDroit ? conteneurDroit->contentsRect().width() : 0;
    m_droite->setGeometry(gaucheDroit, 0, std::max(0, largeurConteneur - gaucheDroit), hauteur);
    placerBarre(largeur);

    m_occupee = true;
    m_positionReelle = entierBorne(m_largeurVoulue * twipsParPixel());
    if (!m_fichier.isEmpty())
        ParametreINI(m_rubrique, m_variable, TexteNombreParametre(m_positionReelle), m_fichier,
                     Ecrire);
    Q_EMIT Changed();
    m_occupee = false;
    if (m_gauche)
        m_gauche->lower();
    if (m_droite)
        m_droite->lower();
}

// The bar stands one pixel after a left pane `largeurGauche` wide, over the whole height
// of its own container.
void BarreSeparatrice::placerBarre(int largeurGauche) {
    QWidget* conteneurGauche = m_gauche->parentWidget();
    const QPoint coin(largeurGauche + 1, 0);
    const QPoint global = conteneurGauche ? conteneurGauche->mapToGlobal(coin) : coin;
    QWidget* conteneur = parentWidget();
    const int x = conteneur ? conteneur->mapFromGlobal(global).x() : global.x();
    setGeometry(x, 0, largeurBarre(), conteneur ? conteneur->height() : height());
}

// The left pane's width the bar's place gives: from the pane's left edge to one pixel
// before the bar.
int BarreSeparatrice::largeurMesuree() const {
    return xGlobal(*this) - 1 - xGlobal(*m_gauche);
}

// The widest left pane that leaves the whole bar inside the container.
int BarreSeparatrice::largeurMaximale() const {
    const QWidget* conteneur = m_gauche->parentWidget();
    const int largeur = conteneur ? conteneur->contentsRect().width() : m_gauche->width();
    return std::max(0, largeur - 1 - largeurBarre());
}

int BarreSeparatrice::largeurBarre() const {
    return std::max(1, entierBorne(largeurBarreTwips / twipsParPixel()));
}

double BarreSeparatrice::twipsParPixel() const {
    return Librairie_Graphique::CalculerTwipsParPixel(*this);
}

// Only the left button alone starts a drag, and only once the panes are attached.
void BarreSeparatrice::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton || !attachee()) {
        event->ignore();
        return;
    }
    m_appuye = true;
    m_prise = event->position().toPoint().x();
    m_gauche->lower();
    m_droite->lower();
}

void BarreSeparatrice::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) {
        if (m_prise >= 0 && (event->buttons() & Qt::LeftButton))
            glisser(event->globalPosition().toPoint().x());
        return;
    }
    m_prise = -1;
    if (!m_appuye)
        clignoter();
    else if (attachee())
        miseEnPage(largeurMesuree());
}

// Letting the button go ends the drag and lays the panes out at once.
void BarreSeparatrice::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_prise < 0)
        return;
    m_prise = -1;
    if (m_appuye && attachee())
        miseEnPage(largeurMesuree());
}

// The bar follows the pointer across its container, never out of it.
void BarreSeparatrice::glisser(int x) {
    if (!attachee())
        return;
    const int largeur = x - m_prise - 1 - xGlobal(*m_gauche);
    placerBarre(std::clamp(largeur, 0, largeurMaximale()));
}

void BarreSeparatrice::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (width() != largeurBarre())
        resize(largeurBarre(), height());
}

// Each pass of the pointer starts the count again; the timer already running keeps its
// pace, so the bar goes on flashing while the pointer moves over it.
void BarreSeparatrice::clignoter() {
    m_compteClignotement = ticksClignotement;
    if (!m_clignotement->isActive())
        m_clignotement->start();
}

void BarreSeparatrice::clignotementTick() {
    if (m_compteClignotement <= 0) {
        m_clignotement->stop();
        return;
    }
    colorer(couleur().rgb() == Noir ? Gris : Noir);
    if (--m_compteClignotement == 0) {
        colorer(Gris);
        m_clignotement->stop();
    }
}

QColor BarreSeparatrice::couleur() const {
    return palette().color(QPalette::Window);
}

void BarreSeparatrice::colorer(QRgb couleur) {
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, QColor::fromRgb(couleur));
    setPalette(couleurs);
}
