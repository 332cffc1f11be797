#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// A counter scale on a pseudo-terminal, for the tests and benchmarks: the program opens
// `port()` as it opens a serial scale, and each request it writes is answered with the
// bytes last given to `repondre` (none: the scale stays silent).
class BalanceSimulee : public QObject {
    Q_OBJECT

public:
    BalanceSimulee();
    ~BalanceSimulee() override;

    QString port() const { return m_port; }
    void repondre(const QByteArray& reponse) { m_reponse = reponse; }
    // Every byte the program has written so far.
    QByteArray recu() const { return m_recu; }

private:
    void lire();

    int m_maitre = -1;
    int m_esclave = -1; // kept open so that the terminal lives between two openings
    QString m_port;
    QByteArray m_reponse;
    QByteArray m_recu;
    QSocketNotifier* m_notifieur = nullptr;
};
