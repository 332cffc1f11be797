/*
 * Runs the tools program's "verifier" command on the BaseVendue fixture database and checks its
 * exit codes. An untouched journal gives 0 and "Journal intègre"; a price changed behind the
 * journal's back gives 1 and names the table and row. A missing database, or a missing or unknown
 * command, gives 2. Given no path, the command uses the database path read from the settings file.
 */
#include "core/parametreini.h"
#include "lancementoutils.h"
#include "sqlessai.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using VerifierOutils = BaseVendue;

TEST_F(VerifierOutils, UnJournalIntegreSortAZero) {
    const Execution execution = lancerOutils({QStringLiteral("verifier"), m_chemin});
    EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
    EXPECT_TRUE(execution.sortie.contains(QStringLiteral("Journal intègre")))
        << execution.sortie.toStdString();
}

TEST_F(VerifierOutils, SansCheminVerifieLaBaseDesParametres) {
    // Stores the test database path under system/database so the tool, run without a path, finds
    // it there.
    ParametreINI(QStringLiteral("system"), QStringLiteral("database"), m_chemin,
                 m_dossiers.settingsFile(), Ecrire);
    const Execution execution = lancerOutils({QStringLiteral("verifier")});
    EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
    EXPECT_TRUE(execution.sortie.contains(QStringLiteral("Journal intègre")));
}

TEST_F(VerifierOutils, UnPrixChangeEnDouceSortAUnEtNommeLaLigne) {
    {
        QSqlDatabase base =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sql"));
        base.setDatabaseName(m_chemin);
        ASSERT_TRUE(base.open());
        // Only the price changes, so the journal no longer matches row m_ligne.
        executerSql(base, QStringLiteral("UPDATE OPERATIONS SET prix = -1.25 WHERE id = ?"),
                    {m_ligne});
        base.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sql"));
    const Execution execution = lancerOutils({QStringLiteral("verifier"), m_chemin});
    EXPECT_EQ(execution.code, 1) << execution.erreurs.toStdString();
    EXPECT_TRUE(execution.sortie.contains(QStringLiteral("OPERATIONS, ligne %1").arg(m_ligne)))
        << execution.sortie.toStdString();
}

TEST_F(VerifierOutils, UneBaseAbsenteSortADeuxSansEtreCreee) {
    const QString absente = m_dossiers.path(QStringLiteral("absente.mdb"));
    const Execution execution = lancerOutils({QStringLiteral("verifier"), absente});
    EXPECT_EQ(execution.code, 2);
    EXPECT_TRUE(execution.erreurs.contains(QStringLiteral("introuvable")))
        << execution.erreurs.toStdString();
    // Checking for the file makes sure the tool did not create an empty database while looking for
    // it.
    EXPECT_FALSE(QFile::exists(absente));
}

TEST_F(VerifierOutils, SansCommandeAfficheLUsageEtSortADeux) {
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("inconnue")}}) {
        const Execution execution = lancerOutils(arguments);
        EXPECT_EQ(execution.code, 2);
        EXPECT_TRUE(execution.erreurs.contains(QStringLiteral("Usage : plixor_outils")));
    }
}

} // namespace
