/*
 * Paces ticket moments through working days. The constructor sets a mean gap so that the requested
 * tickets span about 2480 working days. Each avancer adds a random gap and rolls whole days over
 * to the next day that is not a Sunday.
 */
#include "generation/chronologie.h"

#include "core/shopdatabase.h"
#include "generation/hasard.h"

#include <QTime>

#include <algorithm>

namespace {

constexpr int ouverture = 8 * 3600;
constexpr int dureeJournee = 11 * 3600 + 30 * 60;
constexpr qint64 joursOuvres = 8 * 310;

QDate jourOuvreSuivant(QDate jour) {
    jour = jour.addDays(1);
    return jour.dayOfWeek() == Qt::Sunday ? jour.addDays(1) : jour;
}

} // namespace

// Example: a million tickets give 2480 × 41400 / 1000000 = 102 s between tickets.
Chronologie::Chronologie(QDate premierJour, qint64 nombreTickets)
    : m_jour(premierJour), m_seconde(0),
      m_ecartMoyen(static_cast<int>(std::clamp<qint64>(
          joursOuvres * dureeJournee / std::max<qint64>(nombreTickets, 1), 1, dureeJournee / 2))) {
    m_texte = texteDateBase(moment());
}

void Chronologie::avancer(Hasard& hasard) {
    m_seconde += hasard.entier(1, 2 * m_ecartMoyen);
    while (m_seconde >= dureeJournee) {
        m_seconde -= dureeJournee;
        m_jour = jourOuvreSuivant(m_jour);
    }
    m_texte = texteDateBase(moment());
}

QDateTime Chronologie::moment() const {
    return QDateTime(m_jour, QTime::fromMSecsSinceStartOfDay((ouverture + m_seconde) * 1000));
}
