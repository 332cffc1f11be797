/*
 * Tests LecteurBalance against BalanceSimulee on a pseudo-terminal, a local TCP server, a missing
 * device and an unknown protocol, and tests adresseReseau. peser starts a reading, checks that a
 * second one is refused while the first runs, and waits for the pesee signal. For each case the
 * simulated scale is told its answer; after the reading, the test checks the request the reader
 * wrote, then the state and weight it reported.
 */
#include "balancesimulee.h"
#include "devices/lecteurbalance.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

struct Cas {
    const char* protocole;
    QByteArray reponse; // as the scale sends it, final byte included; empty: silence
    EtatPesee etat;
    qint64 grammes;
};

Pesee peser(LecteurBalance& lecteur, const ReglagesBalance& reglages) {
    QSignalSpy resultat(&lecteur, &LecteurBalance::pesee);
    EXPECT_TRUE(lecteur.peser(reglages));
    EXPECT_FALSE(lecteur.peser(reglages)); // one reading at a time
    // With no signal within 15 s, returns illisible with −1 grams, a weight no case expects.
    if (!resultat.wait(15000))
        return {EtatPesee::illisible, -1};
    // The Pesee carried by the first emission.
    return resultat.first().first().value<Pesee>();
}

} // namespace

// Each protocol against a scale on a pseudo-terminal: the request it writes, then the
// answer read, a silent scale giving up within the wait allowed.
TEST(LecteurBalance, EachProtocolOnASerialLine) {
    const QByteArray stx(1, 0x02);
    const Cas cas[] = {
        {"enq", "01234\x1e", EtatPesee::stable, 1234},
        {"enq", QByteArray("\x15\x1e"), EtatPesee::enMouvement, 0},
        {"enq", "12#4\x1e", EtatPesee::illisible, 0},
        {"enq", "", EtatPesee::sansReponse, 0},
        {"w", "  1.234 kg\r", EtatPesee::stable, 1234},
        {"w", "?  1.234 kg\r", EtatPesee::enMouvement, 0},
        {"w", QByteArray(80, 'x'), EtatPesee::illisible, 0},
        {"w", "", EtatPesee::sansReponse, 0},
        {"w-stx", stx + "02.500\r", EtatPesee::stable, 2500},
        {"w-stx", stx + "?a\r", EtatPesee::enMouvement, 0},
        {"w-stx", stx + "?b\r", EtatPesee::surcharge, 0},
        {"w-stx", stx + "?d\r", EtatPesee::sousZero, 0},
        {"w-stx", stx + "#$%\r", EtatPesee::illisible, 0},
        {"w-stx", "", EtatPesee::sansReponse, 0},
    };
    BalanceSimulee balance;
    ASSERT_FALSE(balance.port().isEmpty());
    LecteurBalance lecteur;
    for (const Cas& c : cas) {
        balance.repondre(c.reponse);
        // Snapshots the bytes received so far, so that only this case's request is compared.
        const QByteArray avant = balance.recu();
        QElapsedTimer duree;
        duree.start();
        // A scale that answers is given time enough on a loaded machine; a silent one, a
        // short wait.
        const int delai = c.reponse.isEmpty() ? 300 : 10000;
        const Pesee pesee =
            peser(lecteur, {balance.port(), QString::fromLatin1(c.protocole), delai});
        EXPECT_EQ(pesee.etat, c.etat) << c.protocole << " " << c.reponse.toHex().constData();
        EXPECT_EQ(pesee.grammes, c.grammes) << c.protocole;
        // enq writes the single byte 0x05; the other protocols write "W".
        EXPECT_EQ(balance.recu().mid(avant.size()),
                  c.protocole == QByteArrayLiteral("enq") ? QByteArray(1, 0x05) : "W")
            << c.protocole;
        // The wait is a coarse timer, which may fire up to 5 % early.
        if (c.etat == EtatPesee::sansReponse) {
            // 280 ms sits below the 285 ms that a 5 % early firing of a 300 ms timer could reach.
            EXPECT_GE(duree.elapsed(), 280) << c.protocole;
        }
    }
}

TEST(LecteurBalance, AMissingPortOrAnUnknownProtocol) {
    LecteurBalance lecteur;
    // A device that does not exist is reported as portIntrouvable.
    EXPECT_EQ(
        peser(lecteur, {QStringLiteral("/dev/plixor-aucune-balance"), QStringLiteral("w"), 300})
            .etat,
        EtatPesee::portIntrouvable);
    BalanceSimulee balance;
    // An unknown protocol name is reported as portIntrouvable as well, even on a working port.
    EXPECT_EQ(peser(lecteur, {balance.port(), QStringLiteral("autre"), 300}).etat,
              EtatPesee::portIntrouvable);
}

// A scale on the network: host:port, the same request and answer over TCP.
TEST(LecteurBalance, AScaleOnTheNetwork) {
    QTcpServer serveur;
    ASSERT_TRUE(serveur.listen(QHostAddress::LocalHost));
    QByteArray recu;
    // Each incoming read is recorded, and the server answers with an STX frame worth 1234 grams.
    QObject::connect(&serveur, &QTcpServer::newConnection, &serveur, [&] {
        QTcpSocket* client = serveur.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, client, [&recu, client] {
            recu += client->readAll();
            client->write(QByteArray(1, 0x02) + "01.234\r");
        });
    });
    LecteurBalance lecteur;
    const QString adresse = QStringLiteral("127.0.0.1:%1").arg(serveur.serverPort());
    const Pesee pesee = peser(lecteur, {adresse, QStringLiteral("w-stx"), 2000});
    EXPECT_EQ(pesee.etat, EtatPesee::stable);
    EXPECT_EQ(pesee.grammes, 1234);
    EXPECT_EQ(recu, "W");

    // Once the server is closed, its port refuses connections, which gives portIntrouvable.
    const quint16 fermee = serveur.serverPort();
    serveur.close();
    EXPECT_EQ(
        peser(lecteur, {QStringLiteral("127.0.0.1:%1").arg(fermee), QStringLiteral("w"), 2000})
            .etat,
        EtatPesee::portIntrouvable);
}

TEST(LecteurBalance, HostAndPortOrADevice) {
    const auto reseau = adresseReseau(QStringLiteral("balance.local:4001"));
    ASSERT_TRUE(reseau);
    EXPECT_EQ(reseau->hote, QStringLiteral("balance.local"));
    EXPECT_EQ(reseau->port, 4001);
    EXPECT_FALSE(adresseReseau(QStringLiteral("/dev/ttyUSB0")));
    // 99999 exceeds a 16-bit port, and an empty host is refused.
    EXPECT_FALSE(adresseReseau(QStringLiteral("balance.local:99999")));
    EXPECT_FALSE(adresseReseau(QStringLiteral(":4001")));
}
