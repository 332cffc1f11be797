/*
 * Runs the tools program's archiver and verifier-archive commands on a database holding one sale.
 * A signed archive verifies, and its key file is readable and writable by its owner alone. One
 * changed byte makes verification fail, and so does an archive rebuilt with an edited entry, which
 * is named by journal.txt. The key folder is pointed at the test's own folder through an
 * environment variable that the child process inherits.
 */
#include "journal/fichierzip.h"
#include "lancementoutils.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The shop's key is made in the test's own folder.
class ArchiveOutils : public BaseVendue {
protected:
    void SetUp() override {
        BaseVendue::SetUp();
        // QProcess passes the current environment to the child by default, so the command writes
        // its key under the test folder.
        qputenv("PLIXOR_CLE_DIR", QFile::encodeName(m_dossiers.path(QStringLiteral("cle"))));
    }
    // Unsetting keeps later tests from inheriting this key folder.
    void TearDown() override { qunsetenv("PLIXOR_CLE_DIR"); }

    // The archive of this month's entries, written by the command.
    QString archiver() {
        // The period is the current month, taken from the clock when the test runs.
        const QString periode = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
        const Execution execution = lancerOutils(
            {QStringLiteral("archiver"), periode, m_dossiers.path(QString()), m_chemin});
        EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
        EXPECT_TRUE(execution.sortie.contains(QStringLiteral("Empreinte de la clé")));
        return m_dossiers.path(QStringLiteral("journal-%1.zip").arg(periode));
    }

    static QByteArray lire(const QString& fichier) {
        QFile lu(fichier);
        // A file that cannot be opened yields an empty array.
        return lu.open(QIODevice::ReadOnly) ? lu.readAll() : QByteArray();
    }
    static void ecrire(const QString& fichier, const QByteArray& contenu) {
        QFile sortie(fichier);
        ASSERT_TRUE(sortie.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sortie.write(contenu);
    }
};

TEST_F(ArchiveOutils, UneArchiveSigneeSeVerifieEtSaCleResteAuProprietaire) {
    const QString archive = archiver();
    const Execution execution = lancerOutils({QStringLiteral("verifier-archive"), archive});
    EXPECT_EQ(execution.code, 0) << execution.sortie.toStdString();
    EXPECT_TRUE(execution.sortie.contains(QStringLiteral("Archive intègre")));
    const QFileInfo cle(m_dossiers.path(QStringLiteral("cle/cle-archives.pem")));
    // The current-user bits are masked out because they depend on who runs the test. What remains
    // must be exactly owner read and write.
    EXPECT_EQ(cle.permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(ArchiveOutils, UnOctetChangeDansLArchiveLaFaitEchouer) {
    const QString archive = archiver();
    QByteArray contenu = lire(archive);
    // The sale's label must appear as plain bytes in the archive for this change to apply.
    const qsizetype position = contenu.indexOf("Boeuf");
    ASSERT_GE(position, 0);
    contenu[position] = 'C';
    ecrire(archive, contenu);
    // Exit code 1 is the failed-verification result.
    EXPECT_EQ(lancerOutils({QStringLiteral("verifier-archive"), archive}).code, 1);
}

TEST_F(ArchiveOutils, UneEntreeRecopieeDansUneArchiveRefaiteLaFaitEchouer) {
    const QString archive = archiver();
    QString erreur;
    std::optional<FichiersZip> fichiers = lireZip(archive, erreur);
    ASSERT_TRUE(fichiers) << erreur.toStdString();
    // The zip is rewritten with valid structure and every file edited alike, so only the signed
    // record can reveal the change.
    for (auto& [nom, contenu] : *fichiers)
        contenu.replace("Boeuf", "Veau");
    const QString refaite = m_dossiers.path(QStringLiteral("refaite.zip"));
    ASSERT_EQ(ecrireZip(refaite, *fichiers), QString());
    const Execution execution = lancerOutils({QStringLiteral("verifier-archive"), refaite});
    EXPECT_EQ(execution.code, 1);
    EXPECT_TRUE(execution.sortie.contains(QStringLiteral("journal.txt")))
        << execution.sortie.toStdString();
}

} // namespace
