/*
 * Tests the cancelling of an invoice. texteAnnulation rewrites a sale label. annulerFacture writes
 * a ticket of reversed lines, which facturerTickets can then invoice as a credit note. Each test
 * starts from two sales of client 1 at the same date-time, invoiced together as 00000001. A
 * failure is checked by comparing contenu() before and after, which must be the same.
 */
#include "accounts/annulationfacture.h"
#include "accounts/comptequeries.h"
#include "accounts/facturertickets.h"
#include "basecomptes.h"

namespace {

class AnnulationTest : public BaseComptesTest {
protected:
    // Two sales invoiced together as 00000001.
    void SetUp() override {
        BaseComptesTest::SetUp();
        vente(1, "2005-03-15 10:23:45", -50,
              texte("Entrecôte FR12\r\n2 kg  x 25 €ht (€ht/ kg ) = 50 € ht"));
        vente(1, "2005-03-15 10:23:45", -150,
              texte("Rôti\r\n6 kg  x 25 €ht (€ht/ kg ) = 150 € ht"));
        // facturerTickets gets client 1 and the single ticket moment; as the first invoice, it
        // takes number 00000001.
        ASSERT_EQ(facturerTickets(base(), 1, {moment("2005-03-15 10:23:45")}).valeur.numero,
                  QStringLiteral("00000001"));
    }
    QList<TicketClient> ouverts() {
        // When the query fails, this gives an empty list instead.
        return ticketsOuverts(base(), 1).value_or(QList<TicketClient>());
    }
};

} // namespace

TEST(TexteAnnulation, ReversesTheSecondLine) {
    const struct {
        const char* libelle;
        const char* attendu;
    } cas[] = {
        {"X\r\nY = Z", "ANNULATION X\r\n-Y  =  -Z"},
        {"Entrecôte FR12\r\n1,5 kg  x 25,9 €ht (€ht/ kg ) = 38,85 € ht",
         "ANNULATION Entrecôte FR12\r\n-1,5 kg  x 25,9 €ht (€ht/ kg )  =  -38,85 € ht"},
        {"a\r\nb = c = d", "ANNULATION a\r\n-b  =  -c"},
        {"a\r\nsans egal", "ANNULATION a\r\n-sans egal =  -"},
        {"seule ligne", "ANNULATION seule ligne\r\n- =  -"},
        {"a\r\nb =\t5 \r\ntroisième", "ANNULATION a\r\n-b  =  -\t5"},
        {"", "ANNULATION \r\n- =  -"},
    };
    // The cases show the rule. The first line is prefixed with ANNULATION. The second line gets a
    // leading minus and is cut at its first '='. Only the text up to the next '=' or the end of
    // the line follows " =  -", with its trailing spaces dropped. Any third line is dropped. When
    // a line or an '=' is missing, that part is left empty.
    for (const auto& c : cas)
        EXPECT_EQ(texteAnnulation(QString::fromUtf8(c.libelle)), QString::fromUtf8(c.attendu))
            << c.libelle;
}

TEST_F(AnnulationTest, ReversingTicketIsInvoicedAsTheOppositeCreditNote) {
    const QDateTime t = moment("2005-03-21 09:15:00");
    // Cancelling at t writes one reversed line per invoiced line, so it returns 2. The prices turn
    // from -50 and -150 into 50 and 150.
    const auto annulation = annulerFacture(base(), QStringLiteral("00000001"), t);
    ASSERT_TRUE(annulation.reussi()) << annulation.erreur.toStdString();
    EXPECT_EQ(annulation.valeur, 2);

    const auto lignes = lignesDuTicketClient(base(), 1, t);
    ASSERT_TRUE(lignes && lignes->size() == 2);
    EXPECT_DOUBLE_EQ((*lignes)[0].prix, 50);
    EXPECT_DOUBLE_EQ((*lignes)[1].prix, 150);
    EXPECT_EQ((*lignes)[0].libelle,
              texte("ANNULATION Entrecôte FR12\r\n-2 kg  x 25 €ht (€ht/ kg )  =  -50 € ht"));
    EXPECT_TRUE(
        valeur(QStringLiteral("SELECT paiement FROM OPERATIONS WHERE date = ?"), {texteDateBase(t)})
            .isNull());
    const QList<TicketClient> tickets = ouverts();
    ASSERT_EQ(tickets.size(), 1);
    EXPECT_EQ(texteTicket(tickets.first()), texte("21/03/2005 09:15:00 = 200,00 €"));

    const auto avoir = facturerTickets(base(), 1, {t});
    ASSERT_TRUE(avoir.reussi());
    EXPECT_EQ(avoir.valeur.numero, QStringLiteral("00000002"));
    // 200.00 € excluding tax at 5.5 % gives 11.00 € of tax, so 211.00 € including tax.
    EXPECT_EQ(avoir.valeur.totalHt.centimes(), 20000);
    EXPECT_EQ(avoir.valeur.totalTtc.centimes(), 21100);
    EXPECT_EQ(avoir.valeur.tva().centimes(), 1100);
    // The two original sales keep number 00000001, while the reversed lines now belong to
    // 00000002.
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE facture = '00000001'")),
              2);
    EXPECT_TRUE(ouverts().isEmpty());
}

TEST_F(AnnulationTest, TwoCancellationsInOneSecondMakeOneTicket) {
    const QDateTime t = moment("2005-03-21 09:15:00");
    EXPECT_EQ(annulerFacture(base(), QStringLiteral("00000001"), t).valeur, 2);
    // Both calls use the same second, so the four reversed lines form one open ticket: 50 + 150
    // twice gives 400.
    EXPECT_EQ(annulerFacture(base(), QStringLiteral("00000001"), t).valeur, 2);
    const QList<TicketClient> tickets = ouverts();
    ASSERT_EQ(tickets.size(), 1);
    EXPECT_DOUBLE_EQ(tickets.first().somme, 400);
}

TEST_F(AnnulationTest, NoNumberOrUnknownNumberWritesNothing) {
    const QString avant = contenu();
    // An empty number and a number that no invoice has both count as success with 0 lines written.
    for (const QString& numero : {QString(), QStringLiteral("00000099")}) {
        const auto resultat = annulerFacture(base(), numero);
        EXPECT_TRUE(resultat.reussi());
        EXPECT_EQ(resultat.valeur, 0);
    }
    EXPECT_EQ(contenu(), avant);
}

TEST_F(AnnulationTest, FailureOnTheSecondLineWritesNoLine) {
    // The trigger aborts only the insert priced 150, which is the second reversed line. contenu
    // can only stay the same if the first line's insert is undone as well.
    executer(QStringLiteral("CREATE TRIGGER panne BEFORE INSERT ON OPERATIONS WHEN new.prix = 150 "
                            "BEGIN SELECT RAISE(ABORT, 'disque en panne'); END"));
    const QString avant = contenu();
    const auto resultat = annulerFacture(base(), QStringLiteral("00000001"));
    EXPECT_FALSE(resultat.reussi());
    EXPECT_TRUE(resultat.erreur.contains(QStringLiteral("disque en panne")));
    EXPECT_EQ(contenu(), avant);
}
