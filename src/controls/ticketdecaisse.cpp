/*
 * Builds the receipt tape from a TapeStrip, two sunken frames (haut and bas) and two timers.
 * AjoutTexte places the parts, grows the surface by the text's height plus the line gap, queues
 * the text, repaints only the new band and restarts following. repositionnementTick then moves the
 * strip so its foot sits above bas. A press on either frame stops following and starts
 * scrolleurTick until the button is released.
 */
#include "controls/ticketdecaisse.h"

#include "controls/tapelayout.h"
#include "controls/tapestrip.h"

#include <QFrame>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Design size 4800 x 3600 twips, and the strip's design place: 2760 twips from the top,
// 135 twips high.
constexpr QSize DesignSize(320, 240);
constexpr int DesignStripTop = 184;
constexpr int DesignStripHeight = 9;

// Lines of a text: CR LF, CR and LF each end one.
int lineCount(const QString& texte) {
    // A trailing break adds an empty line, matching the surface's split. For example, "a\r\nb\rc"
    // has 3 lines and "a\n" has 2.
    int lines = 1;
    for (qsizetype k = 0; k < texte.size(); ++k) {
        const QChar c = texte.at(k);
        if (c == QLatin1Char('\r') && k + 1 < texte.size() && texte.at(k + 1) == QLatin1Char('\n'))
            ++k;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            ++lines;
    }
    return lines;
}

// Both timers start at 100 ms, and neither is started here.
QTimer* makeTimer(QObject* parent, const char* nom) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(nom));
    timer->setInterval(tape::IntervalleRapide);
    return timer;
}

} // namespace

// The strip is created before the two frames, so the frames, as later siblings, stay above the
// strip as it scrolls under them.
TicketDeCaisse::TicketDeCaisse(QWidget* parent)
    : QWidget(parent), m_ruban(new TapeStrip(this)), m_haut(makeZone("haut")),
      m_bas(makeZone("bas")), m_scrolleur(makeTimer(this, "Scrolleur")),
      m_repositionnement(makeTimer(this, "repositionnement")) {
    setObjectName(QStringLiteral("TicketDeCaisse"));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grey);
    setAutoFillBackground(true);
    m_ruban->setObjectName(QStringLiteral("Ruban"));
    m_rubanFont = QFont(QStringLiteral("Liberation Mono"));
    m_rubanFont.setPointSizeF(8.25);
    m_ruban->setGeometry(tape::Marge, DesignStripTop, 0, DesignStripHeight);
    m_ruban->surface().setHeight(DesignStripHeight);
    connect(m_scrolleur, &QTimer::timeout, this, &TicketDeCaisse::scrolleurTick);
    connect(m_repositionnement, &QTimer::timeout, this, &TicketDeCaisse::repositionnementTick);
    resize(DesignSize);
}

QFrame* TicketDeCaisse::makeZone(const char* nom) {
    auto* zone = new QFrame(this);
    zone->setObjectName(QLatin1String(nom));
    zone->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    zone->setLineWidth(1);
    zone->setBackgroundRole(QPalette::Button);
    zone->setAutoFillBackground(true);
    zone->setFixedHeight(tape::HauteurZone);
    zone->installEventFilter(this);
    return zone;
}

void TicketDeCaisse::init() {
    placeParts();
    m_repositionnement->start();
    TapeSurface& surface = m_ruban->surface();
    surface.clear();
    surface.setHeight(tape::HauteurVide);
    m_ruban->resize(m_ruban->width(), tape::HauteurVide);
    m_ruban->update();
}

void TicketDeCaisse::AjoutTexte(const QString& Texte) {
    placeParts();
    const int h = textHeight(Texte);
    TapeSurface& surface = m_ruban->surface();
    // Example: a surface 10 high and a one-line text with a font height of 13 give a text at y 10,
    // a new height of 27 and a repaint of rows 10 to 26.
    const int top = surface.height();
    surface.setHeight(tape::hauteurApresTexte(top, h));
    surface.drawText(QPoint(tape::Interligne, top), Texte, m_rubanFont,
                     m_ruban->palette().color(QPalette::Text));
    m_ruban->resize(m_ruban->width(), surface.height());
    m_ruban->update(0, top, m_ruban->width(), h + tape::Interligne);
    m_repositionnement->start();
}

// Texts are measured in the control's own font, not the strip's: all lines together.
int TicketDeCaisse::textHeight(const QString& texte) const {
    return fontMetrics().height() * lineCount(texte);
}

void TicketDeCaisse::repositionnementTick() {
    const int hauteur = height();
    const int ruban = m_ruban->height();
    // Once the strip is found in place, the interval goes to one second. start() without an
    // argument keeps that interval afterwards.
    if (tape::estEnPlace(m_ruban->y(), hauteur, ruban)) {
        m_repositionnement->setInterval(tape::IntervalleLent);
        return;
    }
    m_ruban->move(m_ruban->x(), tape::hautSuivi(hauteur, ruban, m_bas->height()));
}

void TicketDeCaisse::scrolleurTick() {
    // A press on haut gives a step of -15, which moves the strip down toward older texts; bas
    // gives +15 and moves it up.
    m_ruban->move(m_ruban->x(), m_ruban->y() - m_pas);
}

void TicketDeCaisse::startScrolling(int pas) {
    m_pas = pas;
    m_scrolleur->start();
    // Following stops here, or it would pull the strip back under its newest text. It resumes only
    // with the next init or text.
    m_repositionnement->stop();
}

void TicketDeCaisse::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeParts();
}

// A hidden control gets its resize event only when shown; the tape may be filled before
// that (on a tab not shown yet), so the texts also place the parts first.
void TicketDeCaisse::placeParts() {
    // Only the strip's width follows the control; its y and height stay its own. A change of
    // surface width draws the queued texts first.
    const int largeur = tape::largeurRuban(width());
    m_ruban->setGeometry(tape::Marge, m_ruban->y(), largeur, m_ruban->height());
    m_ruban->surface().setWidth(largeur);
    m_haut->setGeometry(0, 0, width(), m_haut->height());
    m_bas->setGeometry(0, height() - m_bas->height(), width(), m_bas->height());
}

bool TicketDeCaisse::eventFilter(QObject* watched, QEvent* event) {
    const bool zone = watched == m_haut || watched == m_bas;
    // The second press of a double click arrives as MouseButtonDblClick, so it also starts
    // scrolling. The base result is returned, so the frames still get their events.
    const bool down =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (zone && down)
        startScrolling(watched == m_haut ? -tape::Pas : tape::Pas);
    else if (zone && event->type() == QEvent::MouseButtonRelease)
        m_scrolleur->stop();
    return QWidget::eventFilter(watched, event);
}
