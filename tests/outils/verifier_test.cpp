#include "core/contexteapplication.h"
#include "core/operations.h"
#include "core/parametreini.h"
#include "sqlessai.h"
#include "testfolders.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct Execution {
    int code = -1;
    QString sortie;
    QString erreurs;
};

Execution lancerOutils(const QStringList& arguments) {
    QProcess processus;
    processus.start(QStringLiteral(PLIXOR_OUTILS), arguments);
    processus.waitForFinished(60000);
    Execution execution;
    if (processus.exitStatus() == QProcess::NormalExit)
        execution.code = processus.exitCode();
    execution.sortie = QString::fromUtf8(processus.readAllStandardOutput());
    execution.erreurs = QString::fromUtf8(processus.readAllStandardError());
    return execution;
}

class VerifierOutils : public ::testing::Test {
protected:
    // A database with one sale line, written by the program's own code.
    void SetUp() override {
        ContexteApplication contexte(m_dossiers.programme());
        ASSERT_EQ(contexte.ouvrirBaseDonnees(m_chemin), QString());
        contexte.DateTicket = QDateTime(QDate(2026, 12, 13), QTime(10, 4, 5));
        ASSERT_TRUE(
            AjouterOperation(contexte, 1, -12.5, QString(), QStringLiteral("Boeuf"), tauxReduit)
                .reussi());
        m_ligne = contexte.LignesAjoutees.constFirst();
    }

    TestFolders m_dossiers;
    QString m_chemin = m_dossiers.programme().defaultDatabasePath();
    qint64 m_ligne = 0;
};

TEST_F(VerifierOutils, UnJournalIntegreSortAZero) {
    const Execution execution = lancerOutils({QStringLiteral("verifier"), m_chemin});
    EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
    EXPECT_TRUE(execution.sortie.contains(QStringLiteral("Journal intègre")))
        << execution.sortie.toStdString();
}

TEST_F(VerifierOutils, SansCheminVerifieLaBaseDesParametres) {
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
