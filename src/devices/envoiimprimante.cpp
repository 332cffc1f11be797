#include "devices/envoiimprimante.h"

#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

QString raisonReseau(QAbstractSocket::SocketError erreur) {
    switch (erreur) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("connexion refusée");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("hôte introuvable");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("connexion coupée par l'imprimante");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("réseau injoignable");
    default:
        return QStringLiteral("erreur réseau");
    }
}

} // namespace

EnvoiImprimante::EnvoiImprimante(QString adresse, QByteArray octets, QObject* parent)
    : QObject(parent), m_adresse(std::move(adresse)), m_octets(std::move(octets)) {}

// Everything starts from the event loop, so that even a failure known at once reaches
// the caller's connections.
EnvoiImprimante* EnvoiImprimante::envoyer(const QString& adresse, const QByteArray& octets,
                                          QObject* parent, std::chrono::milliseconds delai) {
    auto* envoi = new EnvoiImprimante(adresse, octets, parent);
    QTimer::singleShot(0, envoi, [envoi, delai] {
        const std::optional<AdresseImprimante> lue = lireAdresseImprimante(envoi->m_adresse);
        if (lue)
            envoi->demarrer(*lue, delai);
        else
            envoi->finir(envoi->echec(QStringLiteral("adresse illisible")));
    });
    return envoi;
}

void EnvoiImprimante::demarrer(const AdresseImprimante& adresse, std::chrono::milliseconds delai) {
    QTimer::singleShot(delai, this, [this, delai] {
        const QString secondes = QString::number(delai.count() / 1000.0).replace(u'.', u',');
        finir(echec(QStringLiteral("pas de réponse en %1 s").arg(secondes)));
    });
    switch (adresse.genre) {
    case AdresseImprimante::Genre::reseau:
        parReseau(adresse);
        break;
    case AdresseImprimante::Genre::serie:
        parPortSerie(adresse.nom);
        break;
    case AdresseImprimante::Genre::fichier:
        parFichier(adresse.nom);
        break;
    }
}

// Once every byte is handed to the system, the connection is closed; the printer closing
// it first then is no failure.
void EnvoiImprimante::parReseau(const AdresseImprimante& adresse) {
    auto* socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, this, [this, socket] { ecrireTout(*socket); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket](qint64 octets) {
        m_restant -= octets;
        if (m_restant <= 0)
            socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this] { finir(QString()); });
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError erreur) {
        finir(m_restant <= 0 ? QString() : echec(raisonReseau(erreur)));
    });
    m_restant = m_octets.size();
    socket->connectToHost(adresse.nom, adresse.port);
}

// 9600 bauds, 8 bits, no parity, one stop bit: the serial setting receipt printers leave
// the factory with.
void EnvoiImprimante::parPortSerie(const QString& nom) {
    auto* port = new QSerialPort(nom, this);
    port->setBaudRate(QSerialPort::Baud9600);
    if (!port->open(QIODevice::WriteOnly)) {
        finir(echec(QStringLiteral("le port série ne s'ouvre pas")));
        return;
    }
    connect(port, &QSerialPort::bytesWritten, this, [this, port](qint64 octets) {
        m_restant -= octets;
        if (m_restant > 0)
            return;
        port->close();
        finir(QString());
    });
    connect(port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError erreur) {
        if (erreur != QSerialPort::NoError)
            finir(echec(QStringLiteral("erreur du port série")));
    });
    ecrireTout(*port);
}

// A device may block a write for long (a USB printer out of paper): its own thread
// writes, and finishes even after the time allowed has run out.
void EnvoiImprimante::parFichier(const QString& chemin) {
    auto erreur = std::make_shared<QString>();
    QThread* fil = QThread::create([chemin, octets = m_octets, erreur] {
        QFile fichier(chemin);
        // A plain file keeps the receipts one after the other; a device is written as is.
        const bool ordinaire = QFileInfo(chemin).isFile();
        if (!fichier.open(ordinaire ? QIODevice::Append : QIODevice::WriteOnly))
            *erreur = QStringLiteral("ne s'ouvre pas en écriture");
        else if (fichier.write(octets) != octets.size() || !fichier.flush())
            *erreur = QStringLiteral("l'écriture a échoué");
    });
    connect(fil, &QThread::finished, this,
            [this, erreur] { finir(erreur->isEmpty() ? QString() : echec(*erreur)); });
    connect(fil, &QThread::finished, fil, &QObject::deleteLater);
    fil->start();
}

void EnvoiImprimante::ecrireTout(QIODevice& appareil) {
    m_restant = m_octets.size();
    if (appareil.write(m_octets) != m_octets.size())
        finir(echec(QStringLiteral("l'écriture a échoué")));
}

void EnvoiImprimante::finir(const QString& erreur) {
    if (m_fini)
        return;
    m_fini = true;
    Q_EMIT termine(erreur);
    deleteLater();
}

QString EnvoiImprimante::echec(const QString& raison) const {
    return QStringLiteral("Imprimante ticket %1 : %2.").arg(m_adresse, raison);
}
