/*
 * Tests EnvoiImprimante against five kinds of target: a virtual network printer, a refusing
 * address, a regular file, a FIFO with no reader, and a pseudo-terminal, plus addresses that
 * cannot serve. envoyer starts a send tied to a local QObject and spins the event loop until
 * termine delivers the report, which is an empty string on success. lire then collects what
 * reached a descriptor. Bytes are compared as spaced hex.
 */
#include "devices/envoiimprimante.h"
#include "imprimantevirtuelle.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray recu("\x1B@Entrec\x93te 38,85 \xD5\n\x1DV\x00", 22);

// Sends `octets` and waits for the report: empty when every byte went.
std::optional<QString> envoyer(const QString& adresse, const QByteArray& octets = recu,
                               std::chrono::milliseconds delai = std::chrono::seconds(3)) {
    std::optional<QString> rapport;
    // The connection below uses contexte as its context, so it ends when contexte is destroyed on
    // return. A late report can then no longer write into the dead local rapport.
    QObject contexte;
    EnvoiImprimante* envoi = EnvoiImprimante::envoyer(adresse, octets, &contexte, delai);
    QObject::connect(envoi, &EnvoiImprimante::termine, &contexte,
                     [&](const QString& erreur) { rapport = erreur; });
    // The 5-second wait outlasts the default 3-second delay. When no report comes, the result is
    // nullopt, which differs from every expected string.
    return QTest::qWaitFor([&] { return rapport.has_value(); }, 5000) ? rapport : std::nullopt;
}

// Up to `taille` bytes read from `fd`, waiting at most two seconds for each part.
QByteArray lire(int fd, qsizetype taille) {
    QByteArray lu;
    pollfd attente{fd, POLLIN, 0};
    // Stops when enough bytes have come, when poll times out or fails, or when read reports end of
    // file or an error.
    while (lu.size() < taille && poll(&attente, 1, 2000) == 1) {
        char morceau[64];
        const ssize_t n = read(fd, morceau, sizeof morceau);
        if (n <= 0)
            break;
        lu.append(morceau, n);
    }
    return lu;
}

} // namespace

TEST(EnvoiImprimante, TheNetworkPrinterReceivesEveryByte) {
    ImprimanteVirtuelle imprimante;
    EXPECT_EQ(envoyer(imprimante.adresse()), QString());
    ASSERT_TRUE(imprimante.attendre(1));
    EXPECT_EQ(imprimante.octets().toHex(' '), recu.toHex(' '));
}

TEST(EnvoiImprimante, APrinterThatRefusesTheConnectionIsNamed) {
    const QString adresse = ImprimanteVirtuelle::adresseFermee();
    EXPECT_EQ(envoyer(adresse),
              QStringLiteral("Imprimante ticket %1 : connexion refusée.").arg(adresse));
}

TEST(EnvoiImprimante, ADeviceFileReceivesTheSameBytes) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("lp0"));
    // The path does not exist yet, so the send itself creates the file in the temporary folder.
    EXPECT_EQ(envoyer(chemin), QString());
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll().toHex(' '), recu.toHex(' '));
}

// A device nobody reads from (a pipe without a reader blocks its opening as an offline
// printer blocks its writes): the report comes when the time allowed is over.
TEST(EnvoiImprimante, ADeviceThatHangsIsGivenUpAfterTheTimeAllowed) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("bouchee"));
    ASSERT_EQ(mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    // The report gives the allowed time in seconds, with a decimal comma.
    EXPECT_EQ(envoyer(chemin, recu, std::chrono::milliseconds(200)),
              QStringLiteral("Imprimante ticket %1 : pas de réponse en 0,2 s.").arg(chemin));
    // The writing thread, still waiting, is let go before the folder goes.
    const int lecteur = open(QFile::encodeName(chemin).constData(), O_RDONLY);
    EXPECT_EQ(lire(lecteur, recu.size()).toHex(' '), recu.toHex(' '));
    close(lecteur);
}

TEST(EnvoiImprimante, ASerialPrinterReceivesTheBytesOnItsPort) {
    int maitre = -1;
    int esclave = -1;
    char nom[128] = {};
    ASSERT_EQ(openpty(&maitre, &esclave, nom, nullptr, nullptr), 0);
    // The send goes to the slave's device name, and the bytes are read back from the master side.
    EXPECT_EQ(envoyer(QString::fromLocal8Bit(nom)), QString());
    EXPECT_EQ(lire(maitre, recu.size()).toHex(' '), recu.toHex(' '));
    close(esclave);
    close(maitre);
}

TEST(EnvoiImprimante, AnAddressOrAPathThatCannotServeIsNamed) {
    // "imprimante:" has no port and cannot be read as an address.
    EXPECT_EQ(envoyer(QStringLiteral("imprimante:")),
              QStringLiteral("Imprimante ticket imprimante: : adresse illisible."));
    EXPECT_EQ(
        envoyer(QStringLiteral("/dossier/absent/lp0")),
        QStringLiteral("Imprimante ticket /dossier/absent/lp0 : ne s'ouvre pas en écriture."));
    EXPECT_EQ(envoyer(QStringLiteral("/dev/ttyS99")),
              QStringLiteral("Imprimante ticket /dev/ttyS99 : le port série ne s'ouvre pas."));
}
