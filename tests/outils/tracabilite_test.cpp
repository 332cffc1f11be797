/*
 * Checks the tools program's "tracabilite" command against the in-process register export. The
 * fixture fills a database, reads the register of code FR1 for December 2026 and turns it into
 * CSV. The tests then launch the tool and compare either its file, byte for byte, or its exit code
 * and usage text.
 */
#include "exports/registretracabilite.h"
#include "exports/texteregistre.h"
#include "lancementoutils.h"
#include "registreessai.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class TracabiliteOutils : public testing::Test {
protected:
    void SetUp() override {
        ContexteApplication contexte(m_dossiers.programme());
        // An empty string from ouvrirBaseDonnees means the database opened.
        ASSERT_EQ(contexte.ouvrirBaseDonnees(m_chemin), QString());
        remplirRegistre(contexte);
        QString erreur;
        const auto lignes = lireRegistre(contexte.BaseDonnees, QDate(2026, 12, 1),
                                         QDate(2026, 12, 31), QStringLiteral("FR1"), erreur);
        ASSERT_TRUE(lignes);
        // The expected bytes come from the same reading and CSV code the export uses, so no
        // reference file has to be kept.
        m_attendu = csvRegistre(*lignes);
    }

    TestFolders m_dossiers;
    QString m_chemin = m_dossiers.programme().defaultDatabasePath();
    QByteArray m_attendu;
};

TEST_F(TracabiliteOutils, WritesTheRegisterOfACodeAsTheWindowExportsIt) {
    const QString fichier = m_dossiers.path(QStringLiteral("registre.csv"));
    // The code is given in lower case, yet the file must equal the one read for "FR1".
    const Execution execution = lancerOutils(
        {QStringLiteral("tracabilite"), QStringLiteral("2026-12-01"), QStringLiteral("2026-12-31"),
         fichier, QStringLiteral("--code"), QStringLiteral("fr1"), m_chemin});
    EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
    EXPECT_TRUE(execution.sortie.contains(QStringLiteral("(3 lignes)")))
        << execution.sortie.toStdString();
    QFile ecrit(fichier);
    ASSERT_TRUE(ecrit.open(QIODevice::ReadOnly));
    EXPECT_EQ(ecrit.readAll(), m_attendu);
}

TEST_F(TracabiliteOutils, AWrongPeriodShowsTheUsage) {
    const Execution execution =
        lancerOutils({QStringLiteral("tracabilite"), QStringLiteral("2026-12-31"),
                      QStringLiteral("2026-12-01"), QStringLiteral("x.csv"), m_chemin});
    EXPECT_EQ(execution.code, 2);
    EXPECT_TRUE(execution.erreurs.contains(QStringLiteral("Usage : plixor_outils tracabilite")));
}

} // namespace
