/*
 * Tests that invoicing a client's chosen tickets stamps their open OPERATIONS lines with a new
 * number, writes one FACTURES row with rounded totals and one FACTURES_TVA row per rate, and
 * leaves the database unchanged when anything fails. FacturerTest runs every call through
 * `facturer` at the fixed moment `maintenant`. It reads the results back with `lignesDeFacture`
 * and `totalStocke`. The numbering cases check that the next number follows the highest stored
 * one, skips a number already taken, and uses no number when a call fails. A credit note is made
 * by cancelling an invoice and then invoicing the cancellation moment.
 */
#include "accounts/annulationfacture.h"
#include "accounts/comptequeries.h"
#include "accounts/facturertickets.h"
#include "accounts/numerosuivant.h"
#include "basecomptes.h"

#include <QSqlError>
#include <QUuid>

#include <vector>

namespace {

// Every invoice these tests write takes this moment as its date; the first test reads it back from
// FACTURES as "2005-03-20 17:30:00".
const QDateTime maintenant = lireDateBase(QStringLiteral("2005-03-20 17:30:00"));

class FacturerTest : public BaseComptesTest {
protected:
    // Passes the same database and the fixed `maintenant`, so only the client and the chosen
    // ticket moments vary from one test to the next.
    Resultat<FactureEcrite> facturer(int client, const QList<QDateTime>& tickets) {
        return facturerTickets(base(), client, tickets, maintenant);
    }
    // Counts the sale lines stamped with invoice `numero`. Lines that are still open have a null
    // `facture` and are not counted.
    qint64 lignesDeFacture(const QString& numero) {
        return compter(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE facture = ?"),
                       {numero});
    }
    // The column name is spliced into the SQL with arg() because a column cannot be a bound
    // parameter. The invoice number is bound as usual. The stored value is read as a double, for
    // example -200 for TotalHT.
    double totalStocke(const char* colonne, const QString& numero) {
        return valeur(QStringLiteral("SELECT %1 FROM FACTURES WHERE FACTURE = ?")
                          .arg(QLatin1String(colonne)),
                      {numero})
            .toDouble();
    }
};

} // namespace

// Three lines on two tickets: -20 - 30 - 150 = -200 excluding VAT, plus -11 of VAT, gives -211.
// All three lines carry the first number, 00000001, and the new invoice starts with no lettrage.
TEST_F(FacturerTest, FirstInvoiceCoversEveryLineOfItsTickets) {
    vente(1, "2005-03-15 10:23:45", -20);
    vente(1, "2005-03-15 10:23:45", -30);
    vente(1, "2005-03-16 11:00:00", -150);
    const auto resultat =
        facturer(1, {moment("2005-03-15 10:23:45"), moment("2005-03-16 11:00:00")});
    ASSERT_TRUE(resultat.reussi()) << resultat.erreur.toStdString();
    EXPECT_EQ(resultat.valeur.numero, QStringLiteral("00000001"));
    EXPECT_EQ(resultat.valeur.totalHt.centimes(), -20000);
    EXPECT_EQ(resultat.valeur.totalTtc.centimes(), -21100);
    EXPECT_EQ(lignesDeFacture(QStringLiteral("00000001")), 3);
    EXPECT_DOUBLE_EQ(totalStocke("TotalHT", QStringLiteral("00000001")), -200);
    EXPECT_DOUBLE_EQ(totalStocke("TotalTTC", QStringLiteral("00000001")), -211);
    EXPECT_DOUBLE_EQ(totalStocke("tva", QStringLiteral("00000001")), -11);
    EXPECT_EQ(valeur(QStringLiteral("SELECT numeroreservation || ' ' || date || ' ' || "
                                    "coalesce(lettrage, 'null') FROM FACTURES"))
                  .toString(),
              QStringLiteral("1 2005-03-20 17:30:00 null"));
    const auto factures = facturesDuClient(base(), 1);
    ASSERT_TRUE(factures && factures->size() == 1);
    // The sale's -211 is listed as 211,00 € in the client's invoice list.
    EXPECT_EQ(texteFactureEtat(factures->first()), texte("00000001 = 211,00 €"));
}

// A ticket at 5.5 %, 10 % and 20 %, with a line stored before lines kept their rate (at
// 5.5 %): one row per rate, the totals their sums; its credit note reverses each row.
TEST_F(FacturerTest, MixedRatesGiveOneRowPerRateThatTheCreditNoteReverses) {
    // The line inserted with a null rate is counted in the 5.5 % row: -120 - 10 = -130 excluding
    // VAT and -7.15 of VAT. With -8.5 at 10 % (-0.85) and -100 at 20 % (-20), the totals are
    // -238.50 and -28.00 of VAT.
    for (const auto& [prix, taux] : std::vector<std::pair<double, QVariant>>{
             {-120, 5.5}, {-100, 20.0}, {-8.5, 10.0}, {-10, nul()}})
        executer(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, libelle, "
                                "tauxtva) VALUES (1, '2005-03-15 10:23:45', ?, 'x', ?)"),
                 {prix, taux});
    const auto facture = facturer(1, {moment("2005-03-15 10:23:45")});
    ASSERT_TRUE(facture.reussi()) << facture.erreur.toStdString();
    EXPECT_EQ(facture.valeur.totalHt.centimes(), -23850);
    EXPECT_EQ(facture.valeur.tva().centimes(), -715 - 85 - 2000);
    EXPECT_EQ(facture.valeur.totalTtc.centimes(), -23850 - 2800);
    // ORDER BY taux in the inner query fixes the order in which group_concat joins the rows, so
    // the expected string does not depend on the order of insertion.
    const QString parTaux = QStringLiteral("SELECT group_concat(taux || ':' || totalht || ':' || "
                                           "tva, ' ') FROM (SELECT * FROM FACTURES_TVA WHERE "
                                           "facture = ? ORDER BY taux)");
    EXPECT_EQ(valeur(parTaux, {facture.valeur.numero}).toString(),
              QStringLiteral("5.5:-130.0:-7.15 10.0:-8.5:-0.85 20.0:-100.0:-20.0"));

    // Cancelling the invoice at this moment makes a ticket at the same moment; invoicing that
    // ticket gives the credit note, with every amount negated.
    const QDateTime annulation = moment("2005-03-21 09:00:00");
    ASSERT_TRUE(annulerFacture(base(), facture.valeur.numero, annulation).reussi());
    const auto avoir = facturer(1, {annulation});
    ASSERT_TRUE(avoir.reussi()) << avoir.erreur.toStdString();
    EXPECT_EQ(avoir.valeur.totalHt, -facture.valeur.totalHt);
    EXPECT_EQ(avoir.valeur.totalTtc, -facture.valeur.totalTtc);
    EXPECT_EQ(valeur(parTaux, {avoir.valeur.numero}).toString(),
              QStringLiteral("5.5:130.0:7.15 10.0:8.5:0.85 20.0:100.0:20.0"));
    // The reversal of the null-rate line keeps its null rate and is still counted in the 5.5 % row
    // of the credit note.
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE facture = ? AND "
                                     "tauxtva IS NULL"),
                      {avoir.valeur.numero}),
              1);
}

// Each case stores a number that is higher than every invoice written before it, then invoices a
// new client's ticket. For example, 99 gives 00000100: the number is padded with zeros to eight
// digits.
TEST_F(FacturerTest, NumberFollowsTheHighestStored) {
    const struct {
        int dernier;
        const char* attendu;
    } cas[] = {{41, "00000042"}, {99, "00000100"}, {12345678, "12345679"}};
    int client = 1;
    for (const auto& c : cas) {
        factureStockee(texteNumeroFacture(c.dernier));
        vente(++client, "2005-03-15 10:23:45", -10);
        const auto resultat = facturer(client, {moment("2005-03-15 10:23:45")});
        EXPECT_EQ(resultat.valeur.numero, QString::fromLatin1(c.attendu));
    }
}

// A stored number too large for a whole number (a hand-edited row) still leads to a number.
TEST(NumeroSuivant, FollowsTheHighestStoredReadByTheLeadingNumberRule) {
    // An empty text gives 1. The huge values are brought to ±9 000 000 000 000 000 000 before one
    // is added, so the result stays inside qint64.
    const struct {
        const char* plusGrand;
        qint64 attendu;
    } cas[] = {{"", 1},
               {"00000041", 42},
               {"12.9", 13},
               {"1e300", 9'000'000'000'000'000'001},
               {"-1e300", -8'999'999'999'999'999'999}};
    for (const auto& c : cas)
        EXPECT_EQ(numeroSuivant(QString::fromLatin1(c.plusGrand)), c.attendu) << c.plusGrand;
}

// The VAT is 5.5 % of the price and each result is rounded to the cent. -1 gives -1.055, stored as
// -1.06; 12.34 gives 13.0187, stored as 13.02 with 0.68 of VAT. Each case uses its own client so
// that no ticket is invoiced twice.
TEST_F(FacturerTest, TotalsAreRoundedToTheCentAsShown) {
    const struct {
        double prix;
        qint64 ttc;
        double tva;
    } cas[] = {{-10, -1055, -0.55}, {-1, -106, -0.06}, {-0.1, -11, -0.01}, {12.34, 1302, 0.68}};
    int client = 0;
    for (const auto& c : cas) {
        vente(++client, "2005-03-15 10:23:45", c.prix);
        const auto resultat = facturer(client, {moment("2005-03-15 10:23:45")});
        ASSERT_TRUE(resultat.reussi());
        EXPECT_EQ(resultat.valeur.totalTtc.centimes(), c.ttc) << c.prix;
        EXPECT_DOUBLE_EQ(totalStocke("tva", resultat.valeur.numero), c.tva) << c.prix;
    }
}

// Each line counts as the invoice prints it, to the cent: three lines printed 0,00 make
// an invoice of 0,00 (their tickets' sums, rounded, would have made -0,01).
TEST_F(FacturerTest, EachLineCountsAsPrintedToTheCent) {
    // Each line of -0.004 prints as 0,00. The first ticket's two lines add up to -0.008, which
    // rounds to -0.01.
    vente(1, "2005-03-15 10:23:45", -0.004);
    vente(1, "2005-03-15 10:23:45", -0.004);
    vente(1, "2005-03-16 10:00:00", -0.004);
    const auto resultat =
        facturer(1, {moment("2005-03-15 10:23:45"), moment("2005-03-16 10:00:00")});
    EXPECT_EQ(resultat.valeur.totalHt.centimes(), 0);
}

// Client 2's line shares the moment, and client 1 has a line already on invoice 00000007. Only the
// -10 line is stamped. The number follows the stored 00000007, and client 2's line stays open.
TEST_F(FacturerTest, OnlyTheClientsOpenLinesOfTheTicketAreStamped) {
    vente(1, "2005-03-15 10:23:45", -10);
    vente(2, "2005-03-15 10:23:45", -99);
    vente(1, "2005-03-15 10:23:45", -5, QStringLiteral("ancienne"), QStringLiteral("00000007"));
    factureStockee(QStringLiteral("00000007"), 1);
    const auto resultat = facturer(1, {moment("2005-03-15 10:23:45")});
    ASSERT_TRUE(resultat.reussi());
    EXPECT_EQ(resultat.valeur.numero, QStringLiteral("00000008"));
    EXPECT_EQ(resultat.valeur.totalHt.centimes(), -1000);
    EXPECT_EQ(lignesDeFacture(QStringLiteral("00000008")), 1);
    EXPECT_EQ(lignesDeFacture(QStringLiteral("00000007")), 1);
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE numeroreservation = 2 "
                                     "AND facture IS NULL")),
              1);
}

// An empty choice is refused before anything is written. The untouched `contenu()` and the next
// number, still 00000001, show this.
TEST_F(FacturerTest, NothingChosenWritesNothingAndUsesNoNumber) {
    vente(1, "2005-03-15 10:23:45", -10);
    const QString avant = contenu();
    const auto resultat = facturer(1, {});
    EXPECT_EQ(resultat.erreur, texte("Aucun ticket à facturer"));
    EXPECT_EQ(contenu(), avant);
    EXPECT_EQ(facturer(1, {moment("2005-03-15 10:23:45")}).valeur.numero,
              QStringLiteral("00000001"));
}

// The first list includes a ticket already on invoice 00000001. The second list includes a moment
// that has no lines at all. Either one fails the whole call.
TEST_F(FacturerTest, TicketNoLongerOpenFailsTheWholeInvoice) {
    vente(1, "2005-03-15 10:23:45", -10);
    vente(1, "2005-03-16 10:00:00", -10, QStringLiteral("x"), QStringLiteral("00000001"));
    factureStockee(QStringLiteral("00000001"), 1);
    const QString avant = contenu();
    for (const QList<QDateTime>& tickets :
         {QList{moment("2005-03-15 10:23:45"), moment("2005-03-16 10:00:00")},
          QList{moment("2005-03-15 10:23:45"), moment("2005-03-17 10:00:00")}}) {
        const auto resultat = facturer(1, tickets);
        EXPECT_FALSE(resultat.reussi());
        EXPECT_TRUE(resultat.erreur.contains(texte("n'est plus en attente de facture")))
            << resultat.erreur.toStdString();
        EXPECT_EQ(contenu(), avant);
    }
}

// The same moment given twice is counted once: the total is -10, not -20.
TEST_F(FacturerTest, TicketChosenTwiceCountsOnce) {
    vente(1, "2005-03-15 10:23:45", -10);
    const auto resultat =
        facturer(1, {moment("2005-03-15 10:23:45"), moment("2005-03-15 10:23:45")});
    EXPECT_EQ(resultat.valeur.totalHt.centimes(), -1000);
}

// The stamp of the second ticket fails after the invoice row and the first stamp were
// written: all of it is rolled back, and the number is given to the next invoice.
TEST_F(FacturerTest, FailureMidwayLeavesTheDatabaseAsItWas) {
    vente(1, "2005-03-15 10:23:45", -50);
    vente(1, "2005-03-16 11:00:00", -150);
    // The trigger aborts only the update of the second ticket's line, so the failure comes after
    // the invoice row and the first ticket's stamp have been written.
    executer(QStringLiteral("CREATE TRIGGER panne BEFORE UPDATE OF facture ON OPERATIONS "
                            "WHEN old.date = '2005-03-16 11:00:00' "
                            "BEGIN SELECT RAISE(ABORT, 'disque en panne'); END"));
    const QString avant = contenu();
    const QList<QDateTime> tickets{moment("2005-03-15 10:23:45"), moment("2005-03-16 11:00:00")};
    const auto resultat = facturer(1, tickets);
    EXPECT_FALSE(resultat.reussi());
    EXPECT_TRUE(resultat.erreur.contains(QStringLiteral("disque en panne")));
    EXPECT_EQ(contenu(), avant);

    executer(QStringLiteral("DROP TRIGGER panne"));
    // Once the trigger is dropped, the same tickets are invoiced under 00000001, because the
    // failed call used no number.
    EXPECT_EQ(facturer(1, tickets).valeur.numero, QStringLiteral("00000001"));
}

// Another connection holds the write lock for longer than the wait allows.
TEST_F(FacturerTest, LockedDatabaseFailsWithoutWriting) {
    vente(1, "2005-03-15 10:23:45", -10);
    // A fresh UUID gives the second connection a name that cannot clash with the fixture's
    // connection.
    const QString connexion = QUuid::createUuid().toString();
    {
        QSqlDatabase autre = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion);
        autre.setDatabaseName(chemin());
        ASSERT_TRUE(autre.open());
        QSqlQuery verrou(autre);
        // BEGIN IMMEDIATE takes the write lock on the same file and holds it while facturer runs.
        ASSERT_TRUE(verrou.exec(QStringLiteral("BEGIN IMMEDIATE")));
        const QString avant = contenu();
        const auto resultat = facturer(1, {moment("2005-03-15 10:23:45")});
        EXPECT_FALSE(resultat.reussi());
        EXPECT_TRUE(resultat.erreur.contains(QStringLiteral("locked")))
            << resultat.erreur.toStdString();
        EXPECT_EQ(contenu(), avant);
        verrou.exec(QStringLiteral("ROLLBACK"));
        autre.close();
    }
    // The inner block destroys the query and the database handle first, as Qt expects before
    // removeDatabase.
    QSqlDatabase::removeDatabase(connexion);
    EXPECT_EQ(facturer(1, {moment("2005-03-15 10:23:45")}).valeur.numero,
              QStringLiteral("00000001"));
}

TEST_F(FacturerTest, NumberColumnIsUnique) {
    factureStockee(QStringLiteral("00000001"));
    QSqlQuery requete(base());
    // The insert fails because 00000001 is already stored in FACTURES.
    EXPECT_FALSE(
        requete.exec(QStringLiteral("INSERT INTO FACTURES (FACTURE) VALUES ('00000001')")));
}

// A stray number above the others as text but below them as a number points the next
// number at one already taken: it is skipped.
TEST_F(FacturerTest, NumberAlreadyTakenIsSkipped) {
    factureStockee(QStringLiteral("00000006"));
    factureStockee(QStringLiteral("0000005x"));
    vente(1, "2005-03-15 10:23:45", -10);
    // As text, "0000005x" sorts above "00000006". Its leading number, 5, points at 6, which is
    // already taken, so 7 is used.
    const auto resultat = facturer(1, {moment("2005-03-15 10:23:45")});
    ASSERT_TRUE(resultat.reussi()) << resultat.erreur.toStdString();
    EXPECT_EQ(resultat.valeur.numero, QStringLiteral("00000007"));
    EXPECT_EQ(lignesDeFacture(QStringLiteral("00000007")), 1);
}

TEST_F(FacturerTest, ClosedDatabaseFails) {
    // With the database closed, facturer returns a failed result.
    contexte.fermerBaseDonnees();
    const auto resultat = facturer(1, {moment("2005-03-15 10:23:45")});
    EXPECT_FALSE(resultat.reussi());
}
