#pragma once

#include "devices/adresseimprimante.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>

class QIODevice;
class QTcpSocket;

// Sends bytes to the receipt printer without making anyone wait: the network printer
// through a socket, a serial port through Qt Serial Port, a device or file written by a
// thread of its own. It reports once, within the time allowed, then deletes itself; a
// write to a device that hangs past that time goes on in its thread, unwaited for.
class EnvoiImprimante : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds delaiParDefaut{3000};

    // Starts sending `octets` to the printer at `adresse` (the setting's text); an address
    // that cannot be read reports at once.
    static EnvoiImprimante* envoyer(const QString& adresse, const QByteArray& octets,
                                    QObject* parent,
                                    std::chrono::milliseconds delai = delaiParDefaut);

Q_SIGNALS:
    // `erreur` is empty when every byte went; otherwise the French sentence to show.
    void termine(const QString& erreur);

private:
    EnvoiImprimante(QString adresse, QByteArray octets, QObject* parent);
    void demarrer(const AdresseImprimante& adresse, std::chrono::milliseconds delai);
    void parReseau(const AdresseImprimante& adresse);
    void parPortSerie(const QString& nom);
    void parFichier(const QString& chemin);
    void ecrireTout(QIODevice& appareil);
    void finir(const QString& erreur);
    QString echec(const QString& raison) const;

    QString m_adresse;
    QByteArray m_octets;
    qint64 m_restant = 0;
    bool m_fini = false;
};
