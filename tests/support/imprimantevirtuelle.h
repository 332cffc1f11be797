#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// A receipt printer on the network, for tests: it listens on 127.0.0.1 and keeps every
// byte it receives, counting the connections closed after sending.
class ImprimanteVirtuelle {
public:
    ImprimanteVirtuelle() {
        m_serveur.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_serveur, &QTcpServer::newConnection, &m_serveur, [this] {
            while (QTcpSocket* client = m_serveur.nextPendingConnection()) {
                QObject::connect(client, &QTcpSocket::readyRead, client,
                                 [this, client] { m_octets += client->readAll(); });
                QObject::connect(client, &QTcpSocket::disconnected, client, [this, client] {
                    m_octets += client->readAll();
                    ++m_envois;
                    client->deleteLater();
                });
            }
        });
    }

    QString adresse() const { return QStringLiteral("127.0.0.1:%1").arg(m_serveur.serverPort()); }
    // Waits, the events running, until `envois` sendings have ended; false after `ms`.
    bool attendre(int envois, int ms = 5000) const {
        return QTest::qWaitFor([&] { return m_envois >= envois; }, ms);
    }
    const QByteArray& octets() const { return m_octets; }
    int envois() const { return m_envois; }

    // An address on 127.0.0.1 where nothing listens: connections to it are refused.
    static QString adresseFermee() {
        QTcpServer occupe;
        occupe.listen(QHostAddress::LocalHost, 0);
        return QStringLiteral("127.0.0.1:%1").arg(occupe.serverPort());
    }

private:
    QTcpServer m_serveur;
    QByteArray m_octets;
    int m_envois = 0;
};
