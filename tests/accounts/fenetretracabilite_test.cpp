/*
 * Tests the traceability window on a register filled by `remplirRegistre`. After the date range is
 * set, the table lists the rows of that range. Typing in the code box narrows the table as each
 * key is pressed. ecrireCsv then writes the table to a CSV file.
 */
#include "accounts/fenetretracabilite.h"

#include "registreessai.h"
#include "testfolders.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FenetreTracabiliteTest : public testing::Test {
protected:
    void SetUp() override {
        // An empty message means the database opened.
        ASSERT_EQ(contexte.ouvrirBaseDonnees(dossiers.programme().defaultDatabasePath()),
                  QString());
        remplirRegistre(contexte);
    }

    // Returns column 0 of each row, the code, in table order.
    static QStringList codes(const FenetreTracabilite& fenetre) {
        QStringList textes;
        const QTableWidget* registre = fenetre.controles().registre;
        for (int rang = 0; rang < registre->rowCount(); ++rang)
            textes << registre->item(rang, 0)->text();
        return textes;
    }

    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
};

TEST_F(FenetreTracabiliteTest, TheSearchBoxKeepsOneCodesLinesAsItIsTyped) {
    FenetreTracabilite fenetre(contexte);
    fenetre.show();
    fenetre.controles().debut->setDate(QDate(2026, 12, 1));
    fenetre.controles().fin->setDate(QDate(2026, 12, 31));
    EXPECT_EQ(codes(fenetre),
              (QStringList{QStringLiteral("FR1"), QStringLiteral("FR1"), QStringLiteral("FR1"),
                           QStringLiteral("FR2"), QStringLiteral("code illisible")}));
    // Lowercase "fr2" matches FR2, and the table narrows while typing, with no key to confirm.
    QTest::keyClicks(fenetre.controles().code, QStringLiteral("fr2"));
    EXPECT_EQ(codes(fenetre), QStringList{QStringLiteral("FR2")});
    EXPECT_EQ(fenetre.controles().registre->item(0, 4)->text(),
              QStringLiteral("2 Le \"Bon\" Coin"));

    const QString fichier = dossiers.path(QStringLiteral("registre.csv"));
    ASSERT_TRUE(fenetre.ecrireCsv(fichier));
    QFile ecrit(fichier);
    ASSERT_TRUE(ecrit.open(QIODevice::ReadOnly));
    // The file uses semicolons and a decimal comma (1,5), doubles the quotes inside the quoted
    // name, ends the row with a trailing semicolon and CRLF, and has the FR2 row last.
    EXPECT_TRUE(ecrit.readAll().endsWith(
        QStringLiteral("FR2;02/12/2026 11:00:00;Rôti;1,5;kg;2;\"Le \"\"Bon\"\" Coin\";\r\n")
            .toUtf8()));
}

} // namespace
