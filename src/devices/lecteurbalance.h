#pragma once

#include "devices/pesee.h"
#include "devices/reglagesbalance.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QIODevice;
struct ProtocoleBalance;

// Asks the scale for its weight without ever waiting: the port is opened, the request
// written and the answer read on the event loop, within the time the settings allow.
// The port is closed after each reading, so a scale unplugged and plugged back in is
// found again at the next one.
class LecteurBalance : public QObject {
    Q_OBJECT

public:
    explicit LecteurBalance(QObject* parent = nullptr);

    // Starts one reading, whose result `pesee` gives later, from the event loop, even
    // when the port cannot be opened. Returns false, and does nothing, while a reading
    // is under way.
    bool peser(const ReglagesBalance& reglages);

Q_SIGNALS:
    void pesee(const Pesee& resultat);

private:
    QIODevice* ouvrirSerie(const QString& nom);
    QIODevice* ouvrirReseau(const AdresseReseau& adresse);
    void recevoir();
    void terminer(const Pesee& resultat);

    const ProtocoleBalance* m_protocole = nullptr;
    QPointer<QIODevice> m_appareil;
    QByteArray m_recu;
    QTimer m_delai;
    bool m_enCours = false;
};
