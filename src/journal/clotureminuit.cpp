/*
 * Runs the closing of ended periods at start-up, then rearms a single-shot timer for one minute
 * past the next midnight after each run, passing any failure to the callback.
 */
#include "journal/clotureminuit.h"

#include "journal/clotures.h"

#include <QDateTime>

#include <chrono>
#include <utility>

ClotureMinuit::ClotureMinuit(QSqlDatabase& base, Signalement signaler)
    : m_base(base), m_signaler(std::move(signaler)) {
    m_minuterie.setSingleShot(true);
    // The timer is the connection's context, so the connection ends with the timer and never
    // outlives `this`.
    QObject::connect(&m_minuterie, &QTimer::timeout, &m_minuterie, [this] { cloturer(); });
}

void ClotureMinuit::demarrer() {
    cloturer();
}

void ClotureMinuit::cloturer() {
    const QDateTime maintenant = QDateTime::currentDateTime();
    const Resultat<int> clotures = cloturerPeriodesEchues(m_base, maintenant.date());
    if (!clotures.reussi())
        m_signaler(clotures.erreur);
    // Counted afresh each day, so that a day of 23 or 25 hours still ends at midnight.
    const QDateTime suivante(maintenant.date().addDays(1), QTime(0, 1));
    m_minuterie.start(std::chrono::milliseconds(maintenant.msecsTo(suivante)));
}
