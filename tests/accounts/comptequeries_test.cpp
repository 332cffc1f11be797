/*
 * Tests how the account texts are formatted and how the account queries read their rows. It covers
 * the text of tickets, invoices and payments in French number style, the ticket view with its tax
 * totals, and totals that skip rows already matched. It also covers the listing of a client's open
 * tickets, lines, invoices, payments and payment types. The fixture opens a fresh database and
 * inserts rows directly. Each query returns a value that tests false when its SQL fails.
 */
#include "accounts/comptequeries.h"
#include "core/contexteapplication.h"
#include "core/shopdatabase.h"
#include "sqlessai.h"
#include "testfolders.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QDateTime moment(const char* texte) {
    return lireDateBase(QString::fromLatin1(texte));
}

class CompteQueriesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(contexte.ouvrirBaseDonnees(dossiers.baseDonnees()), QString());
    }
    void executer(const QString& sql, const QVariantList& valeurs) {
        executerSql(base(), sql, valeurs);
    }
    // An empty facture becomes a typed NULL, so the line stays open.
    void vente(int client, const char* date, double prix, const QVariant& facture = {}) {
        executer(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, libelle, "
                                "facture) VALUES (?, ?, ?, ?, ?)"),
                 {client, QString::fromLatin1(date), prix, QStringLiteral("ligne"),
                  facture.isNull() ? QVariant(QMetaType(QMetaType::QString)) : facture});
    }
    void facture(const char* numero, int client, double ttc, const char* lettrage = nullptr) {
        // A null lettrage leaves the invoice unsettled.
        executer(QStringLiteral("INSERT INTO FACTURES (FACTURE, numeroreservation, TotalTTC, "
                                "lettrage) VALUES (?, ?, ?, ?)"),
                 {QString::fromLatin1(numero), client, ttc,
                  lettrage ? QVariant(QString::fromLatin1(lettrage))
                           : QVariant(QMetaType(QMetaType::QString))});
    }
    void paiement(int client, const QVariant& type, double montant, const char* date) {
        executer(QStringLiteral("INSERT INTO PAIEMENTS (numeroreservation, type, montant, date) "
                                "VALUES (?, ?, ?, ?)"),
                 {client, type, montant, QString::fromLatin1(date)});
    }
    QSqlDatabase& base() { return contexte.BaseDonnees; }

    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
};

} // namespace

TEST(CompteTextes, RowTexts) {
    const struct {
        QString obtenu;
        QString attendu;
    } cas[] = {
        {texteTicket({QStringLiteral("2005-03-15 10:23:45"), -25}),
         s("15/03/2005 10:23:45 = -25,00 €")},
        {texteTicket({QStringLiteral("2005-03-15 10:23:45"), 1234.5}),
         s("15/03/2005 10:23:45 = 1 234,50 €")},
        {texteFacture({QStringLiteral("00000012"), -26.38, QStringLiteral("0000004")}),
         s("00000012 = 26,38 €")},
        {texteFactureEtat({QStringLiteral("00000012"), -26.38, QStringLiteral("0000004")}),
         s("00000012 = 26,38 € -> Réglé")},
        {texteFactureEtat({QStringLiteral("00000013"), 26.38, {}}), s("00000013 = -26,38 €")},
        {textePaiement({7, QStringLiteral("CB"), 50, QDate(2005, 3, 16), {}}),
         s("CB : 50,00 € le 16/03/2005 (7)")},
        {textePaiement({8, QStringLiteral("a:b (x)"), 6.375, QDate(2005, 3, 6), {}}),
         s("a:b (x) : 6,38 € le 06/03/2005 (8)")},
        {texteTotalTtc(Montant::depuisEuros(26.38)), s("26,38 € ttc")},
        {texteTotalTtc(Montant::depuisEuros(-0.0)), s("0,00 € ttc")},
    };
    // The cases show the sign flipped for invoices (-26.38 shows as 26,38), a space between
    // thousands, 6.375 rounded to 6,38, and -0.0 shown as 0,00.
    for (const auto& c : cas)
        EXPECT_EQ(c.obtenu, c.attendu);
}

TEST(CompteTextes, TicketViewAddsTaxAtEachLinesRate) {
    // Lines with no rate are taxed at 5.5 %: -200 gives -11.00 of tax and -211.00 due. Line prices
    // are shown as given, so -12.5 reads "-12,5".
    EXPECT_EQ(texteVisueTicket({{-50, QStringLiteral("Steak")}, {-150, QStringLiteral("Rôti")}}),
              (QStringList{s("Steak = -50"), s("Rôti = -150"), QStringLiteral("------------------"),
                           s("Total HT : -200,00 €"), s("Total TVA : -11,00 €"),
                           s("TOTAL DÛ : -211,00 €")}));
    EXPECT_EQ(texteVisueTicket({}),
              (QStringList{QStringLiteral("------------------"), s("Total HT : 0,00 €"),
                           s("Total TVA : 0,00 €"), s("TOTAL DÛ : 0,00 €")}));
    EXPECT_EQ(texteVisueTicket({{-12.5, QStringLiteral("x")}}).first(),
              QStringLiteral("x = -12,5"));
    const TauxTVA vingt = TauxTVA::depuisCentiemes(2000);
    // With two rates, one line per rate appears, here 5.5 % before 20 %. That is 5.5 % of -120 =
    // -6.60 and 20 % of -30 = -6.00, so -12.60 of tax in all.
    EXPECT_EQ(
        texteVisueTicket({{-20, QStringLiteral("Vin"), vingt},
                          {-120, QStringLiteral("Rôti")},
                          {-10, QStringLiteral("Vin"), vingt}}),
        (QStringList{s("Vin = -20"), s("Rôti = -120"), s("Vin = -10"),
                     QStringLiteral("------------------"), s("TVA 5,5 % sur -120,00 € : -6,60 €"),
                     s("TVA 20 % sur -30,00 € : -6,00 €"), s("Total HT : -150,00 €"),
                     s("Total TVA : -12,60 €"), s("TOTAL DÛ : -162,60 €")}));
}

TEST(CompteTextes, TotalsCountOnlyUnmatchedRows) {
    const QList<FactureClient> factures{
        {QStringLiteral("00000001"), -26.38, {}},
        {QStringLiteral("00000002"), -10, QStringLiteral("0000000")},
        {QStringLiteral("00000003"), 6.38, {}}};
    // Only invoices with no lettrage count: -26.38 + 6.38 = -20.00, flipped to 2000 cents.
    EXPECT_EQ(totalFacturesNonReglees(factures).centimes(), 2000);
    const QList<PaiementClient> paiements{{1, QStringLiteral("CB"), 20, {}, {}},
                                          {2, QStringLiteral("CB"), 5, {}, QStringLiteral("0")},
                                          {3, QStringLiteral("ESP"), 6.38, {}, {}}};
    // The payment matched with "0" is skipped: 20 + 6.38 = 26.38 gives 2638 cents. The two checks
    // below show half a cent rounded away from zero.
    EXPECT_EQ(totalPaiementsNonLettres(paiements).centimes(), 2638);
    EXPECT_EQ(Montant::depuisEuros(-0.005).centimes(), -1);
    EXPECT_EQ(Montant::depuisEuros(26.375).centimes(), 2638);
}

// An invoiced line is left out of the open tickets, even beside open lines of the same
// date-time, and still shows among the lines of its ticket.
TEST_F(CompteQueriesTest, OpenTicketsAreGroupedByDateInDateOrder) {
    // For client 1 at 10:23:45, the open lines -50 and -150 add up to -200; the -7 line is
    // invoiced and left out. The invoiced line of the 14th, and client 2, give no ticket, and the
    // ticket of the 16th comes second.
    vente(1, "2005-03-15 10:23:45", -50);
    vente(1, "2005-03-15 10:23:45", -150);
    vente(1, "2005-03-15 10:23:45", -7, QStringLiteral("00000002"));
    vente(1, "2005-03-14 09:00:00", -10, QStringLiteral("00000001"));
    vente(1, "2005-03-16 08:00:00", 30);
    vente(2, "2005-03-15 10:23:45", -99);
    const auto tickets = ticketsOuverts(base(), 1);
    ASSERT_TRUE(tickets);
    ASSERT_EQ(tickets->size(), 2);
    EXPECT_EQ((*tickets)[0].moment(), moment("2005-03-15 10:23:45"));
    EXPECT_DOUBLE_EQ((*tickets)[0].somme, -200);
    EXPECT_DOUBLE_EQ((*tickets)[1].somme, 30);

    // The lines of a ticket include the invoiced -7, listed after the two open lines.
    const auto lignes = lignesDuTicketClient(base(), 1, moment("2005-03-15 10:23:45"));
    ASSERT_TRUE(lignes);
    ASSERT_EQ(lignes->size(), 3);
    EXPECT_DOUBLE_EQ((*lignes)[0].prix, -50);
    EXPECT_DOUBLE_EQ((*lignes)[2].prix, -7);
}

TEST_F(CompteQueriesTest, InvoicesInNumberOrderPaymentsInTableOrder) {
    facture("00000010", 1, -10);
    facture("00000009", 1, -9, "0000000");
    facture("00000011", 2, -11);
    paiement(1, QStringLiteral("CB"), 50, "2005-03-16 00:00:00");
    paiement(2, QStringLiteral("VIREMENT"), 5, "2005-03-17 00:00:00");
    paiement(1, QVariant(QMetaType(QMetaType::QString)), 1, "2005-03-01 00:00:00");

    // Invoices come in number order: 00000009 comes first although it was inserted second, and its
    // lettrage makes it settled.
    const auto factures = facturesDuClient(base(), 1);
    ASSERT_TRUE(factures);
    ASSERT_EQ(factures->size(), 2);
    EXPECT_EQ((*factures)[0].numero, QStringLiteral("00000009"));
    EXPECT_TRUE((*factures)[0].reglee());
    EXPECT_FALSE((*factures)[1].reglee());

    // Client 1's payments come in id order, 1 then 3; the payment with a null type is still
    // listed.
    const auto paiements = paiementsDuClient(base(), 1);
    ASSERT_TRUE(paiements);
    ASSERT_EQ(paiements->size(), 2);
    EXPECT_EQ(textePaiement((*paiements)[0]), s("CB : 50,00 € le 16/03/2005 (1)"));
    EXPECT_EQ((*paiements)[1].id, 3);
    // Types are listed once each across all clients, and the null type is left out.
    EXPECT_EQ(typesDePaiement(base()),
              (QStringList{QStringLiteral("CB"), QStringLiteral("VIREMENT")}));
}

TEST_F(CompteQueriesTest, EachQueryFailsAlone) {
    vente(1, "2005-03-15 10:23:45", -25);
    // Without PAIEMENTS, only the two queries on that table fail.
    QSqlQuery(base()).exec(QStringLiteral("DROP TABLE PAIEMENTS"));
    EXPECT_FALSE(paiementsDuClient(base(), 1));
    EXPECT_FALSE(typesDePaiement(base()));
    EXPECT_TRUE(ticketsOuverts(base(), 1));
    // Once the database is closed, the remaining queries fail too.
    contexte.fermerBaseDonnees();
    EXPECT_FALSE(ticketsOuverts(base(), 1));
    EXPECT_FALSE(facturesDuClient(base(), 1));
    EXPECT_FALSE(lignesDuTicketClient(base(), 1, moment("2005-03-15 10:23:45")));
}
