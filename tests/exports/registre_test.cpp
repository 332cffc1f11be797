/*
 * Checks the traceability register over the December built by remplirRegistre. lireRegistre lists
 * coded sale lines by code, then by date, filtered by a code when one is given, and csvRegistre
 * writes such lines as a spreadsheet file. Each line is flattened to one pipe-separated string, so
 * a whole listing can be compared in a single EXPECT.
 */
#include "exports/registretracabilite.h"
#include "exports/texteregistre.h"
#include "registreessai.h"
#include "testfolders.h"

#include <gtest/gtest.h>

namespace {

class RegistreTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(contexte.ouvrirBaseDonnees(dossiers.baseDonnees()), QString());
        remplirRegistre(contexte);
    }

    // Code, date-time, product, client and invoice of each register line.
    QStringList registre(const QString& code) {
        QString erreur;
        // The period covers December only, so the November FR1 sale never shows.
        const auto lignes = lireRegistre(contexte.BaseDonnees, QDate(2026, 12, 1),
                                         QDate(2026, 12, 31), code, erreur);
        EXPECT_TRUE(lignes) << erreur.toStdString();
        QStringList textes;
        // A failed read leaves an empty list after recording the failure.
        for (const LigneRegistre& ligne : lignes.value_or(QList<LigneRegistre>()))
            textes << QStringLiteral("%1|%2|%3|%4 %5|%6 %7|%8")
                          .arg(texteCode(ligne), ligne.moment, ligne.produit, ligne.quantite,
                               ligne.unite, QString::number(ligne.client), ligne.nom,
                               ligne.facture);
        return textes;
    }

    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
};

// The three FR1 sales across both clients; only the first ticket was invoiced, so only that line
// carries an invoice number.
const QStringList lignesFR1 = {
    QStringLiteral("FR1|2026-12-01 10:00:00|Entrecôte|1,5 kg|1 Dupont; Jean|00000012"),
    QStringLiteral("FR1|2026-12-02 11:00:00|Rôti|1,5 kg|2 Le \"Bon\" Coin|"),
    QStringLiteral("FR1|2026-12-03 09:00:00|Bavette|1,5 kg|1 Dupont; Jean|"),
};
// The line inserted straight into OPERATIONS has no code; its label holds "FR1", yet it shows as
// an unreadable code. The Steak line, also without a code, is absent from every listing.
const QString illisible =
    QStringLiteral("code illisible|2026-12-04 08:00:00|Vieux nom FR1|2 pièce|2 Le \"Bon\" Coin|");

// With no code, everything is listed: the FR1 lines, then FR2, then the unreadable line last, each
// group ordered by date.
TEST_F(RegistreTest, ListsEveryCodedLineByCodeThenDateAndTheUnreadOnesLast) {
    const QStringList attendu =
        lignesFR1 + QStringList{QStringLiteral("FR2|2026-12-02 11:00:00|Rôti|1,5 kg|2 Le \"Bon\" "
                                               "Coin|"),
                                illisible};
    EXPECT_EQ(registre(QString()), attendu);
}

// A code's lines across clients and tickets, whatever the case typed; nothing else.
TEST_F(RegistreTest, ACodeFindsItsLinesWhateverItsCase) {
    // The search goes by code, not by label, so the unreadable line that mentions FR1 stays out.
    EXPECT_EQ(registre(QStringLiteral("FR1")), lignesFR1);
    // The typed code is trimmed and matched without regard to case.
    EXPECT_EQ(registre(QStringLiteral(" fr1 ")), registre(QStringLiteral("FR1")));
    // An unknown code gives an empty list.
    EXPECT_EQ(registre(QStringLiteral("FR3")), QStringList());
}

// The file starts with a UTF-8 BOM, rows end in CRLF, and dates are rewritten day first. Fields
// holding a semicolon or a quote are quoted, with inner quotes doubled, and an empty code is
// written as "code illisible".
TEST(CsvRegistre, WritesUtf8WithABomSemicolonsAndQuotesWhereNeeded) {
    const QList<LigneRegistre> lignes = {
        {QStringLiteral("FR1"), QStringLiteral("2026-12-01 10:00:00"), QStringLiteral("Entrecôte"),
         QStringLiteral("1,5"), QStringLiteral("kg"), 1, QStringLiteral("Dupont; Jean"),
         QStringLiteral("00000012")},
        {QString(), QStringLiteral("2026-12-04 08:00:00"), QStringLiteral("Vieux \"nom\" FR1"),
         QStringLiteral("2"), QStringLiteral("pièce"), 2, QStringLiteral("Martin"), QString()},
    };
    EXPECT_EQ(csvRegistre(lignes),
              QByteArray("\xEF\xBB\xBF") +
                  QStringLiteral("Code;Date;Produit;Quantité;Unité;Client;Nom;Facture\r\n"
                                 "FR1;01/12/2026 10:00:00;Entrecôte;1,5;kg;1;\"Dupont; "
                                 "Jean\";00000012\r\n"
                                 "code illisible;04/12/2026 08:00:00;\"Vieux \"\"nom\"\" "
                                 "FR1\";2;pièce;2;Martin;\r\n")
                      .toUtf8());
}

} // namespace
