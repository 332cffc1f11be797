/*
 * Runs one scale reading at a time. peser picks the protocol and opens either a TCP socket or a
 * serial port that writes the request, then arms a single-shot timer. recevoir gathers bytes until
 * the protocol's end byte appears. terminer is the one exit for an answer, a time-out, a port
 * error or a port that cannot be opened; m_enCours lets only the first of these emit pesee. It
 * also closes and deletes the device, so nothing stays open between readings.
 */
#include "devices/lecteurbalance.h"

#include "devices/protocolebalance.h"

#include <QSerialPort>
#include <QTcpSocket>

namespace {

// No answer of these protocols is longer: more bytes without the final one is noise.
constexpr qsizetype reponseMax = 64;

} // namespace

LecteurBalance::LecteurBalance(QObject* parent) : QObject(parent) {
    m_delai.setSingleShot(true);
    // Once a result has been given, a late time-out finds m_enCours false and does nothing.
    connect(&m_delai, &QTimer::timeout, this, [this] { terminer({EtatPesee::sansReponse, 0}); });
}

bool LecteurBalance::peser(const ReglagesBalance& reglages) {
    if (m_enCours)
        return false;
    m_enCours = true;
    m_recu.clear();
    // An unknown protocol name leaves m_protocole null, so no port is opened and the reading ends
    // as portIntrouvable.
    m_protocole = protocoleBalance(reglages.protocole);
    const std::optional<AdresseReseau> reseau = adresseReseau(reglages.port);
    if (m_protocole)
        m_appareil = reseau ? ouvrirReseau(*reseau) : ouvrirSerie(reglages.port);
    // The timer runs even while a network connection is still pending, so a host that never
    // answers or a silent scale still ends the reading.
    m_delai.start(reglages.delaiMs);
    // Queued, so pesee is emitted only after peser has returned, as it is when a real answer
    // comes.
    if (!m_appareil)
        QMetaObject::invokeMethod(
            this,
            [this] {
                terminer({EtatPesee::portIntrouvable, 0});
            },
            Qt::QueuedConnection);
    return true;
}

QIODevice* LecteurBalance::ouvrirSerie(const QString& nom) {
    auto* port = new QSerialPort(nom, this);
    port->setBaudRate(m_protocole->bauds);
    // Any data-bit count other than 7 gives 8 bits; any parity letter other than 'E' or 'O' gives
    // no parity.
    port->setDataBits(m_protocole->bitsDonnees == 7 ? QSerialPort::Data7 : QSerialPort::Data8);
    port->setParity(m_protocole->parite == 'E'   ? QSerialPort::EvenParity
                    : m_protocole->parite == 'O' ? QSerialPort::OddParity
                                                 : QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    // A port that fails to open is deleted at once, so no unopened child device is left behind.
    if (!port->open(QIODevice::ReadWrite)) {
        delete port;
        return nullptr;
    }
    connect(port, &QSerialPort::readyRead, this, &LecteurBalance::recevoir);
    connect(port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError erreur) {
        // Only ResourceError, a device that has become unavailable, ends the reading here; other
        // serial errors are left to the answer or the time-out.
        if (erreur == QSerialPort::ResourceError)
            terminer({EtatPesee::portIntrouvable, 0});
    });
    port->write(m_protocole->requete);
    port->flush(); // now rather than at the event loop's next turn
    return port;
}

QIODevice* LecteurBalance::ouvrirReseau(const AdresseReseau& adresse) {
    auto* prise = new QTcpSocket(this);
    connect(prise, &QTcpSocket::connected, this,
            [this, prise] { prise->write(m_protocole->requete); });
    connect(prise, &QTcpSocket::readyRead, this, &LecteurBalance::recevoir);
    connect(prise, &QTcpSocket::errorOccurred, this, [this] {
        // An error after bytes have arrived does not end the reading; the answer or the time-out
        // does.
        if (m_recu.isEmpty())
            terminer({EtatPesee::portIntrouvable, 0});
    });
    prise->connectToHost(adresse.hote, adresse.port);
    return prise;
}

void LecteurBalance::recevoir() {
    // After terminer the QPointer is null, so a readyRead already queued is ignored.
    if (!m_appareil)
        return;
    m_recu += m_appareil->readAll();
    // Example for "w": "  1.234 kg\r" has its end byte at index 10, so lire gets the ten bytes
    // before it; any bytes after the end byte are ignored.
    const qsizetype fin = m_recu.indexOf(m_protocole->fin);
    if (fin >= 0)
        terminer(m_protocole->lire(QByteArrayView(m_recu).first(fin)));
    else if (m_recu.size() > reponseMax)
        terminer({EtatPesee::illisible, 0});
}

// Reached once per reading: the first of the answer, the time-out or a port error.
void LecteurBalance::terminer(const Pesee& resultat) {
    // Guards against a second result for the same reading.
    if (!m_enCours)
        return;
    m_enCours = false;
    m_delai.stop();
    if (m_appareil) {
        // Signals are disconnected before closing, so the close cannot call back into recevoir or
        // the error handlers. deleteLater is used because terminer may run from inside one of the
        // device's own signals.
        m_appareil->disconnect(this);
        m_appareil->close();
        m_appareil->deleteLater();
        m_appareil = nullptr;
    }
    Q_EMIT pesee(resultat);
}
