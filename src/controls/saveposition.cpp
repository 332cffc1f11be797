/*
 * Keeps a window's place, size, state and visibility in one INI section across runs. The component
 * is a child object of the window and filters its events. init, which attacher calls, applies the
 * stored place and state at once and starts the one-second timer. The timer's first tick applies
 * them again; a component left alone runs that first tick on the window's first Show. Later ticks
 * compare the window with m_place and m_visible and write only what changed.
 */
#include "controls/saveposition.h"

#include "core/conversion.h"
#include "core/parametreini.h"
#include "core/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <limits>

namespace {

// Part of a window that must lie on a screen for its stored place to be used.
constexpr int pixelsVisibles = 32;

int etatFenetre(const QWidget& fenetre) {
    if (fenetre.windowState() & Qt::WindowMinimized)
        return 1;
    if (fenetre.windowState() & Qt::WindowMaximized)
        return 2;
    return 0;
}

// A stored place beyond a billion twips (some 66 million pixels) is no place on a screen;
// the bound also keeps a corner plus a size within what a rectangle holds.
constexpr int limiteTwips = 1'000'000'000;

// Any stored number other than 1 or 2, negative ones included, gives the normal state.
Qt::WindowStates etatQt(int etat) {
    switch (etat) {
    case 1:
        return Qt::WindowMinimized;
    case 2:
        return Qt::WindowMaximized;
    default:
        return Qt::WindowNoState;
    }
}

QRect placeEnTwips(const QWidget& fenetre) {
    return {twips(fenetre.x()), twips(fenetre.y()), twips(fenetre.width()),
            twips(fenetre.height())};
}

QRect enPixels(const QRect& place) {
    return {pixels(place.x()), pixels(place.y()), pixels(place.width()), pixels(place.height())};
}

// A place counts only if it overlaps one single screen by at least 32 pixels each way. A window
// reaching 20 pixels into each of two screens is refused.
bool surUnEcran(const QRect& zone) {
    for (const QScreen* ecran : QGuiApplication::screens()) {
        const QRect commun = ecran->geometry() & zone;
        if (commun.width() >= pixelsVisibles && commun.height() >= pixelsVisibles)
            return true;
    }
    return false;
}

} // namespace

// The window becomes the parent, so it owns the component. The timer gets its one-second interval
// but is not started here.
SavePosition::SavePosition(QWidget& fenetre, const ProgramLocation& programme)
    : QObject(&fenetre), FichierINI(programme.defaultIniPath()), Section(QStringLiteral("default")),
      m_fenetre(&fenetre), m_programme(programme) {
    m_timer.setInterval(intervalle);
    connect(&m_timer, &QTimer::timeout, this, &SavePosition::Timer1Timer);
    fenetre.installEventFilter(this);
}

void SavePosition::init(QWidget& Fenetre, const QString& FichierINI, const QString& Section_INI) {
    m_fenetre = &Fenetre;
    m_attache = true;
    if (!FichierINI.isEmpty())
        this->FichierINI = FichierINI;
    Section = Section_INI;
    m_timer.start();
    // m_place is left unset here. The first tick reapplies the stored place and only then records
    // it.
    if (const std::optional<QRect> place = placeStockee())
        placer(*place);
    appliquerEtat();
}

SavePosition* SavePosition::attacher(QWidget& fenetre, const QString& FichierINI,
                                     const QString& Section_INI, const ProgramLocation& programme) {
    auto* composant = new SavePosition(fenetre, programme);
    composant->setObjectName(QStringLiteral("SavePosition1"));
    composant->init(fenetre, FichierINI, Section_INI);
    return composant;
}

// Left alone, the component starts itself when its window is first shown.
bool SavePosition::eventFilter(QObject* objet, QEvent* evenement) {
    // A component started through init has m_attache set and ignores Show. Returning false lets
    // the window still receive the event.
    if (objet == parent() && evenement->type() == QEvent::Show && !m_attache && !m_initialise)
        Timer1Timer();
    return false;
}

void SavePosition::Timer1Timer() {
    // The first call only restores and writes nothing. m_place takes the stored place, so the next
    // tick writes only if the window has moved since.
    if (!m_initialise) {
        m_fenetre = qobject_cast<QWidget*>(parent());
        m_attache = true;
        if (const std::optional<QRect> place = placeStockee()) {
            m_place = *place;
            placer(*place);
        }
        m_timer.start();
        appliquerEtat();
        m_initialise = true;
        return;
    }
    noterChangements();
}

void SavePosition::noterChangements() {
    const QRect place = placeEnTwips(*m_fenetre);
    // Positions is written and taken into m_place only in the normal state. While minimised or
    // maximised, the place stays different from m_place, so the state is written again at each
    // tick and the last normal place stays stored.
    if (place != m_place) {
        const int etat = etatFenetre(*m_fenetre);
        ecrire(QStringLiteral("PositionsTaille"), QString::number(etat));
        if (etat == 0) {
            ecrire(QStringLiteral("Positions"), QStringLiteral("%1|%2|%3|%4")
                                                    .arg(place.x())
                                                    .arg(place.y())
                                                    .arg(place.width())
                                                    .arg(place.height()));
            m_place = place;
        }
    }
    // m_visible starts false, so the first tick that finds the window shown writes OUI.
    const bool visible = m_fenetre->isVisible();
    if (visible != m_visible) {
        ecrire(QStringLiteral("Visible"), visible ? QStringLiteral("OUI") : QStringLiteral("NON"));
        m_visible = visible;
    }
}

// The stored place in twips, unless none is stored or it lies off every screen.
std::optional<QRect> SavePosition::placeStockee() const {
    const QString texte = lire(QStringLiteral("Positions"), QStringLiteral("0"));
    if (texte == QStringLiteral("0"))
        return std::nullopt;
    int champs[4];
    // ChampN counts fields from 1. If entierDans rejects any one field, the whole place is dropped
    // and the window stays where it is.
    for (int n = 0; n < 4; ++n) {
        const std::optional<int> champ = entierDans(
            LireNombre(ChampN(texte, QStringLiteral("|"), n + 1)), -limiteTwips, limiteTwips);
        if (!champ)
            return std::nullopt;
        champs[n] = *champ;
    }
    const QRect place(champs[0], champs[1], champs[2], champs[3]);
    if (!surUnEcran(enPixels(place)))
        return std::nullopt;
    return place;
}

// The window's frame goes to the place's corner; its size is that of its inside.
void SavePosition::placer(const QRect& place) {
    const QRect p = enPixels(place);
    m_fenetre->move(p.topLeft());
    m_fenetre->resize(p.size());
}

void SavePosition::appliquerEtat() {
    const int actuel = etatFenetre(*m_fenetre);
    const QString etat = lire(QStringLiteral("PositionsTaille"), QString::number(actuel));
    // A missing key reads back as the current state, and a value entierDans rejects falls back to
    // it as well.
    m_fenetre->setWindowState(etatQt(entierDans(LireNombre(etat), std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max())
                                         .value_or(actuel)));
}

QString SavePosition::lire(const QString& cle, const QString& defaut) const {
    return ParametreINI(Section, cle, defaut, FichierINI, Lire, m_programme);
}

void SavePosition::ecrire(const QString& cle, const QString& valeur) const {
    ParametreINI(Section, cle, valeur, FichierINI, Ecrire, m_programme);
}
