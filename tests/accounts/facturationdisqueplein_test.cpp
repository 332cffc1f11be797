// "FACTURER" on a disk that fills up: a small tmpfs of its own (mounting needs root; the
// test is skipped elsewhere).

#include "accounts/comptequeries.h"
#include "accounts/facturertickets.h"
#include "core/shopdatabase.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <sys/mount.h>

namespace {

// Every line written below belongs to this one ticket of client 1.
const QString dateTicket = QStringLiteral("2005-03-15 10:23:45");

// A 2 MiB tmpfs mounted over a temporary directory, so filling it does not touch the real disk.
class DisquePetit {
public:
    DisquePetit() {
        // m_monte is true only when the directory exists and the mount succeeds; otherwise the
        // test skips.
        m_monte = m_dossier.isValid() && mount("tmpfs", m_dossier.path().toLocal8Bit().constData(),
                                               "tmpfs", 0, "size=2m") == 0;
    }
    ~DisquePetit() {
        // Unmounts before the member QTemporaryDir is destroyed and removes the directory.
        if (m_monte)
            umount(m_dossier.path().toLocal8Bit().constData());
    }
    bool monte() const { return m_monte; }
    QString chemin(const QString& nom) const { return m_dossier.filePath(nom); }

    // Fills every free byte with a file of its own.
    void remplir() {
        QFile remplissage(chemin(QStringLiteral("remplissage")));
        ASSERT_TRUE(remplissage.open(QIODevice::WriteOnly));
        const QByteArray bloc(4096, 'x');
        // Writes 4 KiB blocks until a write or flush falls short, which on this tmpfs means no
        // space is left.
        while (remplissage.write(bloc) == bloc.size() && remplissage.flush()) {
        }
        remplissage.close();
    }
    void liberer() { QFile::remove(chemin(QStringLiteral("remplissage"))); }

private:
    QTemporaryDir m_dossier;
    bool m_monte = false;
};

// Runs `action` on the database at `chemin` through a connection of its own.
template <typename Action> void surLaBase(const QString& chemin, Action action) {
    const QString connexion = QUuid::createUuid().toString();
    // A UUID name gives each call a fresh connection, so no connection state carries over from one
    // step to the next.
    ASSERT_EQ(ouvrirBase(connexion, chemin, true), QString());
    {
        QSqlDatabase base = QSqlDatabase::database(connexion, false);
        action(base);
        base.close();
    }
    QSqlDatabase::removeDatabase(connexion);
}

qint64 compter(QSqlDatabase& base, const QString& sql) {
    QSqlQuery requete(base);
    // Returns -1 when the query fails or gives no row, so a failure cannot pass for a count of 0.
    return requete.exec(sql) && requete.next() ? requete.value(0).toLongLong() : -1;
}

} // namespace

TEST(FacturationDisquePlein, NothingIsWrittenAndNoNumberUsedUp) {
    DisquePetit disque;
    if (!disque.monte())
        GTEST_SKIP() << "a tmpfs cannot be mounted here (root only)";
    const QString chemin = disque.chemin(QStringLiteral("boutique.mdb"));
    // Stores 200 lines of 200 characters, about 40 KB, in one transaction, then checkpoints with
    // TRUNCATE so the rows sit in the main file and the WAL is emptied before the disk is filled.
    surLaBase(chemin, [](QSqlDatabase& base) {
        ASSERT_TRUE(base.transaction());
        QSqlQuery requete(base);
        requete.prepare(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, "
                                       "libelle) VALUES (1, ?, -1, ?)"));
        for (int i = 0; i < 200; ++i) {
            requete.addBindValue(dateTicket);
            requete.addBindValue(QString(200, QLatin1Char('a' + i % 26)));
            ASSERT_TRUE(requete.exec());
        }
        ASSERT_TRUE(base.commit());
        ASSERT_TRUE(requete.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    });

    surLaBase(chemin, [&](QSqlDatabase& base) {
        // The disk is filled only after the connection opens, so opening succeeds and the invoice
        // itself hits the full disk.
        disque.remplir();
        const auto resultat = facturerTickets(base, 1, {lireDateBase(dateTicket)});
        EXPECT_FALSE(resultat.reussi());
        // The error text must say the disk is full.
        EXPECT_TRUE(resultat.erreur.contains(QStringLiteral("full")))
            << resultat.erreur.toStdString();
        disque.liberer();
    });

    // A fresh connection checks that the failed attempt left no invoice and all 200 lines open,
    // and took no number: the next invoice is still 00000001.
    surLaBase(chemin, [](QSqlDatabase& base) {
        EXPECT_EQ(compter(base, QStringLiteral("SELECT count(*) FROM FACTURES")), 0);
        EXPECT_EQ(compter(base, QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE facture "
                                               "IS NULL")),
                  200);
        EXPECT_EQ(facturerTickets(base, 1, {lireDateBase(dateTicket)}).valeur.numero,
                  QStringLiteral("00000001"));
    });
}
