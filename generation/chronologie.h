#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class Hasard;

// The moments of the generated tickets: strictly increasing, inside the shop's opening
// hours (8:00 to 19:30, Monday to Saturday), spread over about eight years from the
// first day; small databases span less, their tickets being at most half a day apart.
class Chronologie {
public:
    Chronologie(QDate premierJour, qint64 nombreTickets);

    // Moves to the next ticket's moment, at least one second later.
    void avancer(Hasard& hasard);

    QDateTime moment() const;
    const QString& texte() const { return m_texte; } // as stored in the database

private:
    QDate m_jour;
    int m_seconde; // seconds since the opening of m_jour
    int m_ecartMoyen;
    QString m_texte;
};
