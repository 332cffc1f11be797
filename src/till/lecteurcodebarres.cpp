/*
 * Watches the key presses of the controls handed to it, gathering digits into m_chiffres and
 * timing each gap with m_derniere. A burst of thirteen digits is handed to conclure, either by the
 * Enter that follows or by m_pause firing.
 */
#include "till/lecteurcodebarres.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

constexpr qsizetype longueurCode = 13;

bool estChiffre(const QKeyEvent& touche) {
    return touche.text().size() == 1 && touche.text()[0] >= QLatin1Char('0') &&
           touche.text()[0] <= QLatin1Char('9');
}

} // namespace

LecteurCodeBarres::LecteurCodeBarres(QObject* parent) : QObject(parent) {
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &LecteurCodeBarres::conclure);
}

void LecteurCodeBarres::surveiller(QWidget* controle) {
    controle->installEventFilter(this);
}

bool LecteurCodeBarres::eventFilter(QObject* cible, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        return touche(*static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(cible, event);
}

// Returns whether the key is kept from the till: only the Enter that ends a code.
bool LecteurCodeBarres::touche(const QKeyEvent& touche) {
    // Measured before the restart, so the gap is from the previous key of any kind.
    const bool aTemps = m_derniere.isValid() && m_derniere.elapsed() <= ecartMaxMs;
    m_derniere.start();
    if (estChiffre(touche)) {
        // A late digit, or the first digit after a reset, begins a new burst and is counted as its
        // first digit.
        if (!aTemps || m_chiffres.isEmpty()) {
            m_chiffres.clear();
            Q_EMIT rafaleCommencee();
        }
        m_chiffres += touche.text();
        // Only the thirteenth digit arms the pause. A fourteenth digit stops it, so a longer run
        // never becomes a code.
        if (m_chiffres.size() == longueurCode)
            m_pause.start(ecartMaxMs);
        else
            m_pause.stop();
        return false;
    }
    const bool fin = touche.key() == Qt::Key_Return || touche.key() == Qt::Key_Enter;
    if (fin && aTemps && m_chiffres.size() == longueurCode) {
        conclure();
        return true;
    }
    // Any other key, or an Enter that is late or follows a wrong count, ends the burst without a
    // code.
    m_pause.stop();
    m_chiffres.clear();
    return false;
}

void LecteurCodeBarres::conclure() {
    m_pause.stop();
    // Copied before clearing, so a handler of codeLu sees the watcher already empty.
    const QString code = m_chiffres;
    m_chiffres.clear();
    if (code.size() == longueurCode)
        Q_EMIT codeLu(code);
}
