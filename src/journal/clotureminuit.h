#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTimer>

#include <functional>

// Closes the periods ended when the program starts, then again a minute after each
// midnight while it runs, so that a till left on overnight closes its day too.
class ClotureMinuit {
public:
    using Signalement = std::function<void(const QString&)>;

    // `signaler` is told why a closing could not be written.
    ClotureMinuit(QSqlDatabase& base, Signalement signaler);

    // Closes what has ended and waits for the next midnight.
    void demarrer();

private:
    void cloturer();

    QSqlDatabase& m_base;
    Signalement m_signaler;
    QTimer m_minuterie;
};
