#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a shutdown, a logout, Ctrl+C) into the Qt signal
// `arretDemande`, delivered by the event loop, so that the program can end as closing
// its main window ends it: settings written and the database closed cleanly. The
// handler only writes the signal's number into a socket pair; everything else runs on
// the user-interface thread. One watcher at a time; the former handlers come back when
// it is destroyed.
class SurveillanceSignaux : public QObject {
    Q_OBJECT

public:
    explicit SurveillanceSignaux(QObject* parent = nullptr);
    ~SurveillanceSignaux() override;
    SurveillanceSignaux(const SurveillanceSignaux&) = delete;
    SurveillanceSignaux& operator=(const SurveillanceSignaux&) = delete;

    // Whether a stop has been asked for and delivered.
    bool arretRecu() const { return m_arretRecu; }

Q_SIGNALS:
    void arretDemande(int numeroSignal);

private:
    void lire();

    QSocketNotifier* m_notificateur = nullptr;
    bool m_arretRecu = false;
};
