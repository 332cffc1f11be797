// The program stopped by a signal in the middle of a sale: it ends as closing its main
// window does, leaving the database file alone with every line kept.
#include "lancementessai.h"
#include "testfolders.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <csignal>

namespace {

class ArretParSignal : public testing::TestWithParam<int> {};

// Reads the OPERATIONS ids in ascending order over a connection named for this purpose; if the
// open or the query fails, the list comes back empty.
QList<qint64> idsGardes(const QString& chemin) {
    QList<qint64> ids;
    {
        QSqlDatabase base =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lecture"));
        base.setDatabaseName(chemin);
        QSqlQuery requete(base);
        if (base.open() && requete.exec(QStringLiteral("SELECT id FROM OPERATIONS ORDER BY id")))
            while (requete.next())
                ids.append(requete.value(0).toLongLong());
    }
    // Runs after the inner block has destroyed the query and database handle, so Qt can drop the
    // named connection while nothing still uses it.
    QSqlDatabase::removeDatabase(QStringLiteral("lecture"));
    return ids;
}

} // namespace

TEST_P(ArretParSignal, DuringASaleLeavesNoLogAndKeepsEveryLine) {
    TestFolders dossiers;
    QProcess vente;
    vente.start(QStringLiteral(PLIXOR_ESSAI_DEMARRAGE),
                {QStringLiteral("vendre"), dossiers.programFolder(), dossiers.windowsFolder()});
    QByteArray sortie;
    // Collects output until the sale has printed twenty "ligne: " markers, or gives up once ten
    // seconds pass with nothing to read.
    while (sortie.count("ligne: ") < 20 && vente.waitForReadyRead(10000))
        sortie += vente.readAllStandardOutput();
    ::kill(static_cast<pid_t>(vente.processId()), GetParam());
    ASSERT_TRUE(vente.waitForFinished(10000));
    sortie += vente.readAllStandardOutput();
    // A normal exit with code 0 shows the signal was handled as an ordinary close and did not end
    // the process.
    EXPECT_EQ(vente.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(vente.exitCode(), 0);

    const QString base = dossiers.programme().defaultDatabasePath();
    // With no -wal or -shm file beside it, SQLite has merged its write-ahead log and closed the
    // database.
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("-shm")));
    const QList<qint64> lignes = lireSortie(sortie).lignes;
    EXPECT_GE(lignes.size(), 20);
    // Each line the sale reported must be in the table, in the same order.
    EXPECT_EQ(idsGardes(base), lignes);
}

// The test runs once for each of SIGTERM, SIGINT and SIGHUP.
INSTANTIATE_TEST_SUITE_P(Signaux, ArretParSignal, testing::Values(SIGTERM, SIGINT, SIGHUP));
