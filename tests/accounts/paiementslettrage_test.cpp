/*
 * Checks payment entry and matching against a test database: the date and amount parsers,
 * ajouterPaiement writing PAIEMENTS rows, the seven-digit matching number, and lettrer stamping
 * one number on the chosen FACTURES and PAIEMENTS rows. SelectionLettrage is exercised on its own
 * as the tally of ticked invoices and payments, and its factures() and paiements() lists are what
 * lettrer receives. Invoices are stored negative by factureStockee while the selection is given
 * them as positive cents, so a paid invoice balances its payments. Database state is compared
 * through contenu() snapshots to show that refused or empty matchings write nothing.
 */
#include "accounts/ajoutpaiement.h"
#include "accounts/comptequeries.h"
#include "accounts/lettrage.h"
#include "accounts/selectionlettrage.h"
#include "basecomptes.h"

namespace {

class PaiementsTest : public BaseComptesTest {
protected:
    // Records a payment for client 1 by default, always dated 16/03/2005, so text expectations can
    // quote that date.
    Resultat<qint64> payer(const char* montant, const char* type = "CB", int client = 1) {
        return ajouterPaiement(base(), client, QStringLiteral("16/03/2005"), texte(montant),
                               texte(type));
    }
    // These read the lettrage column directly from FACTURES or PAIEMENTS, independently of the
    // query helpers under test.
    QVariant lettrageFacture(const char* numero) {
        return valeur(QStringLiteral("SELECT lettrage FROM FACTURES WHERE FACTURE = ?"),
                      {QString::fromLatin1(numero)});
    }
    QVariant lettragePaiement(qint64 id) {
        return valeur(QStringLiteral("SELECT lettrage FROM PAIEMENTS WHERE id = ?"), {id});
    }
};

} // namespace

// Only day/month/four-digit-year with slashes is accepted, with surrounding spaces and one-digit
// fields allowed. Impossible dates such as 31 February, two-digit years, a month of 16 and dashes
// give no date, which value_or maps here to an invalid QDate.
TEST(SaisiePaiement, DateIsDayMonthYear) {
    const struct {
        const char* texte;
        QDate date;
    } cas[] = {{"16/03/2005", QDate(2005, 3, 16)},
               {" 1/3/2005 ", QDate(2005, 3, 1)},
               {"29/02/2004", QDate(2004, 2, 29)},
               {"abc", QDate()},
               {"", QDate()},
               {"31/02/2005", QDate()},
               {"16/03/05", QDate()},
               {"03/16/2005", QDate()},
               {"16-03-2005", QDate()}};
    for (const auto& c : cas)
        EXPECT_EQ(lireDatePaiement(QString::fromLatin1(c.texte)).value_or(QDate()), c.date)
            << c.texte;
}

// Both decimal separators are read, a space as thousands separator and a trailing euro sign are
// tolerated, negatives are kept, and empty or non-numeric text reads as 0.
TEST(SaisiePaiement, AmountWithCommaOrPoint) {
    const struct {
        const char* texte;
        double montant;
    } cas[] = {{"12,5", 12.5},       {"12.5", 12.5}, {"", 0},    {"abc", 0},
               {"1 234,50", 1234.5}, {"-3", -3},     {"7 €", 7}, {"6,38", 6.38}};
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(lireMontantPaiement(QString::fromUtf8(c.texte)), c.montant) << c.texte;
}

// A bad date is refused before any insert, so the table stays empty and the error text comes back
// in resultat.erreur.
TEST_F(PaiementsTest, UnreadableDateWritesNothing) {
    const auto resultat = ajouterPaiement(base(), 1, QStringLiteral("abc"), QStringLiteral("10"),
                                          QStringLiteral("CB"));
    EXPECT_EQ(resultat.erreur, texte("Problème avec la date"));
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM PAIEMENTS")), 0);
}

// The id returned by ajouterPaiement is the row id listed for the client and shown in brackets by
// textePaiement. The date is stored as an ISO timestamp at midnight, and a new payment is not
// matched.
TEST_F(PaiementsTest, PaymentIsRecordedUnmatched) {
    const auto resultat = payer("12,5", "VIREMENT");
    ASSERT_TRUE(resultat.reussi()) << resultat.erreur.toStdString();
    const auto paiements = paiementsDuClient(base(), 1);
    ASSERT_TRUE(paiements && paiements->size() == 1);
    EXPECT_EQ(paiements->first().id, resultat.valeur);
    EXPECT_DOUBLE_EQ(paiements->first().montant, 12.5);
    EXPECT_FALSE(paiements->first().lettre());
    EXPECT_EQ(textePaiement(paiements->first()),
              texte("VIREMENT : 12,50 € le 16/03/2005 (%1)").arg(resultat.valeur));
    EXPECT_EQ(valeur(QStringLiteral("SELECT date FROM PAIEMENTS")).toString(),
              QStringLiteral("2005-03-16 00:00:00"));
}

// An empty amount is stored as 0 and an empty type as an empty string rather than NULL. This holds
// both for empty text and for null QStrings, so both rows satisfy type = ''.
TEST_F(PaiementsTest, EmptyAmountIsZeroAndEmptyTypeIsKept) {
    ASSERT_TRUE(payer("", "").reussi());
    EXPECT_DOUBLE_EQ(valeur(QStringLiteral("SELECT montant FROM PAIEMENTS")).toDouble(), 0);
    const QVariant type = valeur(QStringLiteral("SELECT type FROM PAIEMENTS"));
    EXPECT_FALSE(type.isNull());
    EXPECT_EQ(type.toString(), QString());
    ASSERT_TRUE(
        ajouterPaiement(base(), 1, QStringLiteral("16/03/2005"), QString(), QString()).reussi());
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM PAIEMENTS WHERE type = ''")), 2);
}

// typesDePaiement lists each type once, whichever client used it. The expectation places uppercase
// entries before lowercase ones, and a type with a colon, spaces and brackets is kept whole.
TEST_F(PaiementsTest, NewTypeIsOfferedForEveryClient) {
    ASSERT_TRUE(payer("5", "CB", 1).reussi());
    ASSERT_TRUE(payer("5", "CB", 2).reussi());
    ASSERT_TRUE(payer("5", "a:b (x)", 3).reussi());
    EXPECT_EQ(typesDePaiement(base()),
              (QStringList{QStringLiteral("CB"), QStringLiteral("a:b (x)")}));
    ASSERT_TRUE(payer("5", "VIREMENT", 2).reussi());
    EXPECT_EQ(
        typesDePaiement(base()),
        (QStringList{QStringLiteral("CB"), QStringLiteral("VIREMENT"), QStringLiteral("a:b (x)")}));
}

// The next number is the largest one plus one, padded to seven digits. With no number yet (a null
// string) it starts at 0000000, 0000041 gives 0000042, 9999999 wraps to 0000000, and text such as
// 1e300 gives 0000001.
TEST(Lettrage, NextNumberOnSevenDigits) {
    const struct {
        QVariant plusGrand;
        const char* attendu;
    } cas[] = {{QVariant(QMetaType(QMetaType::QString)), "0000000"},
               {QStringLiteral("0000000"), "0000001"},
               {QStringLiteral("0000041"), "0000042"},
               {QStringLiteral("9999999"), "0000000"},
               {QStringLiteral("1e300"), "0000001"}};
    for (const auto& c : cas)
        EXPECT_EQ(lettrageSuivant(c.plusGrand), QString::fromLatin1(c.attendu));
}

// 20,00 € plus 6,38 € pay the 26,38 € invoice. validerVisible stays false until the ticked
// payments equal the ticked invoices, then lettrer gives the first number to the invoice and to
// both payments. The invoice then reads as settled and no unmatched payment total remains.
TEST_F(PaiementsTest, InvoicePaidInTwoPaymentsIsMatched) {
    factureStockee(QStringLiteral("00000001"), 1, -26.38);
    const qint64 p1 = payer("20").valeur;
    const qint64 p2 = payer("6,38").valeur;

    SelectionLettrage selection;
    selection.basculerFacture(QStringLiteral("00000001"), Montant::depuisCentimes(2638));
    EXPECT_EQ(selection.sommeFactures().texte(), texte("26,38 €"));
    EXPECT_FALSE(selection.validerVisible());
    selection.basculerPaiement(p1, Montant::depuisCentimes(2000));
    EXPECT_FALSE(selection.validerVisible());
    selection.basculerPaiement(p2, Montant::depuisCentimes(638));
    EXPECT_TRUE(selection.validerVisible());
    EXPECT_EQ(selection.difference(), Montant());

    const auto resultat = lettrer(base(), selection.factures(), selection.paiements());
    ASSERT_TRUE(resultat.reussi()) << resultat.erreur.toStdString();
    EXPECT_EQ(resultat.valeur, QStringLiteral("0000000"));
    EXPECT_EQ(lettrageFacture("00000001").toString(), QStringLiteral("0000000"));
    EXPECT_EQ(lettragePaiement(p1).toString(), QStringLiteral("0000000"));
    EXPECT_EQ(lettragePaiement(p2).toString(), QStringLiteral("0000000"));
    EXPECT_EQ(texteFactureEtat(facturesDuClient(base(), 1)->first()),
              texte("00000001 = 26,38 € -> Réglé"));
    EXPECT_EQ(totalPaiementsNonLettres(*paiementsDuClient(base(), 1)), Montant());
}

// A matching with payments only returns 0000000 yet does not advance the sequence, since the first
// invoice matching also gets 0000000; the next invoice then gets 0000001.
TEST_F(PaiementsTest, NumbersFollowTheInvoicesMatched) {
    factureStockee(QStringLiteral("00000001"), 1, -10);
    factureStockee(QStringLiteral("00000002"), 1, -10);
    const qint64 seul = payer("0").valeur;
    EXPECT_EQ(lettrer(base(), {}, {seul}).valeur, QStringLiteral("0000000"));
    EXPECT_EQ(lettrer(base(), {QStringLiteral("00000001")}, {}).valeur, QStringLiteral("0000000"));
    EXPECT_EQ(lettrer(base(), {QStringLiteral("00000002")}, {}).valeur, QStringLiteral("0000001"));
}

// An invoice and a credit note of the same size sum to zero with no payment, which is enough to
// validate, and both rows receive the same non-null number.
TEST_F(PaiementsTest, InvoiceAgainstItsCreditNote) {
    factureStockee(QStringLiteral("00000001"), 1, -26.38);
    factureStockee(QStringLiteral("00000002"), 1, 26.38);
    SelectionLettrage selection;
    selection.basculerFacture(QStringLiteral("00000001"), Montant::depuisCentimes(2638));
    selection.basculerFacture(QStringLiteral("00000002"), Montant::depuisCentimes(-2638));
    EXPECT_EQ(selection.sommeFactures(), Montant());
    EXPECT_EQ(selection.sommePaiements(), Montant());
    EXPECT_TRUE(selection.validerVisible());
    EXPECT_TRUE(lettrer(base(), selection.factures(), selection.paiements()).reussi());
    EXPECT_EQ(lettrageFacture("00000001"), lettrageFacture("00000002"));
    EXPECT_FALSE(lettrageFacture("00000002").isNull());
}

// Ticking the same invoice twice unticks it. Validating the empty selection succeeds, returns an
// empty number and leaves contenu() unchanged.
TEST_F(PaiementsTest, TickThenUntickMatchesNothing) {
    factureStockee(QStringLiteral("00000001"), 1, -26.38);
    SelectionLettrage selection;
    selection.basculerFacture(QStringLiteral("00000001"), Montant::depuisCentimes(2638));
    selection.basculerFacture(QStringLiteral("00000001"), Montant::depuisCentimes(2638));
    EXPECT_EQ(selection.sommeFactures().texte(), texte("0,00 €"));
    EXPECT_TRUE(selection.validerVisible());
    const QString avant = contenu();
    const auto resultat = lettrer(base(), selection.factures(), selection.paiements());
    EXPECT_TRUE(resultat.reussi());
    EXPECT_EQ(resultat.valeur, QString());
    EXPECT_EQ(contenu(), avant);
}

// reinitialiser empties the lists and sums but keeps the last difference, so validation stays
// hidden. The next toggle recomputes the difference from the new sums, here 0 - 500 = -500 cents.
TEST(SelectionLettrage, DifferenceIsKeptWhenTheListsAreRebuilt) {
    SelectionLettrage selection;
    selection.basculerFacture(QStringLiteral("00000001"), Montant::depuisCentimes(2638));
    EXPECT_EQ(selection.difference().texte(), QString::fromUtf8("26,38 €"));
    selection.reinitialiser();
    EXPECT_EQ(selection.sommeFactures(), Montant());
    EXPECT_TRUE(selection.factures().isEmpty());
    EXPECT_EQ(selection.difference().texte(), QString::fromUtf8("26,38 €"));
    EXPECT_FALSE(selection.validerVisible());
    selection.basculerPaiement(7, Montant::depuisCentimes(500));
    EXPECT_EQ(selection.difference().centimes(), -500);
}

// Invoice 00000002 already carries 0000004 and 00000003 does not exist. Either one makes lettrer
// refuse the whole set with a déjà réglée message and write nothing, not even for invoice
// 00000001; an unknown payment id is refused the same way.
TEST_F(PaiementsTest, RowMatchedMeanwhileFailsTheWholeMatching) {
    factureStockee(QStringLiteral("00000001"), 1, -10);
    factureStockee(QStringLiteral("00000002"), 1, -10, QStringLiteral("0000004"));
    const qint64 paiement = payer("20").valeur;
    const QString avant = contenu();
    for (const QStringList& factures :
         {QStringList{QStringLiteral("00000001"), QStringLiteral("00000002")},
          QStringList{QStringLiteral("00000001"), QStringLiteral("00000003")}}) {
        const auto resultat = lettrer(base(), factures, {paiement});
        EXPECT_FALSE(resultat.reussi());
        EXPECT_TRUE(resultat.erreur.contains(texte("déjà réglée")))
            << resultat.erreur.toStdString();
        EXPECT_EQ(contenu(), avant);
    }
    EXPECT_FALSE(lettrer(base(), {QStringLiteral("00000001")}, {paiement + 1}).reussi());
    EXPECT_EQ(contenu(), avant);
}
