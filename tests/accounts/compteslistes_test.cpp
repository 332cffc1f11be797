/*
 * Drives the client account window through its real widgets. Each test writes rows into
 * OPERATIONS, FACTURES and PAIEMENTS with the fixture's helpers, then rebuilds client 1's lists
 * through ComptesListes::miseajourlisteticket. It then reads back list rows, total labels, the
 * payment-type combo and the data roles stored on rows. Selections and button presses are
 * simulated mouse clicks, so the window's own slots move tickets between listetickets and
 * Afacturer. The ComptesListes under test is built on the controls and context of the ficheclients
 * being shown, so both work on one database and one set of widgets.
 */
#include "accounts/compteslistes.h"
#include "accounts/ficheclients.h"
#include "controles.h"
#include "controls/xpcmdbutton.h"
#include "listecompte.h"
#include "sqlessai.h"
#include "testfolders.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Builds test strings from UTF-8 literals, so accented text such as "€", "Réglé" or "DÛ" compares
// correctly with what the widgets show.
QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A null QString is the default that makes the insert helpers bind SQL NULL for facture or
// lettrage; an empty but non-null string would bind empty text instead.
const QString nul = QString();

class ComptesListesTest : public testing::Test {
protected:
    // Loads and shows the window with the first page of SSTab1 in front, so the widgets the tests
    // click are on screen.
    void SetUp() override {
        fenetre.Load();
        fenetre.show();
        auto* sstab1 = controle<QTabWidget>(fenetre, "SSTab1");
        sstab1->show();
        sstab1->setCurrentIndex(0);
    }
    void executer(const QString& sql, const QVariantList& valeurs = {}) {
        executerSql(contexte.BaseDonnees, sql, valeurs);
    }
    // A null text becomes a null variant typed as a string, which binds as SQL NULL; any other
    // text is bound as it is.
    static QVariant texteOuNul(const QString& texte) {
        return texte.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(texte);
    }
    // Adds one sale line for a client; lines sharing a client and a date form one ticket in the
    // lists. The label is "Article" plus the price with its sign flipped, so -50 gives "Article
    // 50", as the ticket display test expects.
    void vente(int client, const char* date, double prix, const QString& facture = nul) {
        executer(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, libelle, "
                                "facture) VALUES (?, ?, ?, ?, ?)"),
                 {client, QString::fromLatin1(date), prix, QStringLiteral("Article %1").arg(-prix),
                  texteOuNul(facture)});
    }
    // Adds an invoice, always for client 1; the lists show TotalTTC with its sign flipped, so
    // -10.55 appears as 10,55 €, and a non-null lettrage marks it as matched.
    void facture(const char* numero, double ttc, const QString& lettrage = nul) {
        executer(QStringLiteral("INSERT INTO FACTURES (FACTURE, numeroreservation, TotalTTC, "
                                "lettrage) VALUES (?, 1, ?, ?)"),
                 {QString::fromLatin1(numero), ttc, texteOuNul(lettrage)});
    }
    // Adds a payment dated 16/03/2005; a non-null lettrage keeps it out of reglements, as the
    // matched ESP payment of compteComplet shows.
    void paiement(int client, const char* type, double montant, const QString& lettrage = nul) {
        executer(QStringLiteral("INSERT INTO PAIEMENTS (numeroreservation, type, montant, date, "
                                "lettrage) VALUES (?, ?, ?, '2005-03-16 00:00:00', ?)"),
                 {client, QString::fromLatin1(type), montant, texteOuNul(lettrage)});
    }
    // Two open tickets, one invoiced ticket, a matched and an unmatched invoice, a
    // matched and an unmatched payment, and another client's payment type.
    void compteComplet() {
        // Client 1's tickets at 10:23:45 (two lines, -200 together) and 11:00:00 stay open; the
        // line of the 14th already carries invoice 00000009, so it is not listed.
        vente(1, "2005-03-15 10:23:45", -50);
        vente(1, "2005-03-15 10:23:45", -150);
        vente(1, "2005-03-16 11:00:00", -25);
        vente(1, "2005-03-14 09:00:00", -25, QStringLiteral("00000009"));
        facture("00000010", -10.55);
        facture("00000009", -26.38, QStringLiteral("0000000"));
        paiement(1, "CB", 50);
        paiement(1, "ESP", 26.38, QStringLiteral("0000000"));
        paiement(2, "VIREMENT", 5);
    }
    // Rebuilds the lists for client 1, the only client whose rows the tests check.
    void rafraichir() { listes.miseajourlisteticket(1); }

    ListeCompte liste(const char* nom) { return listeCompte(fenetre, nom); }
    // Reads the label of that name or, when no label is found, the line edit of that name.
    QString texte(const char* nom) {
        if (auto* label = controle<QLabel>(fenetre, nom))
            return label->text();
        return controle<QLineEdit>(fenetre, nom)->text();
    }
    QStringList lignes(const char* nom) {
        QStringList textes;
        for (int i = 0; i < liste(nom)->count(); ++i)
            textes.append(liste(nom)->item(i)->text());
        return textes;
    }
    QStringList types() {
        QStringList textes;
        auto* combo = controle<QComboBox>(fenetre, "PAYER_typepaiement");
        for (int i = 0; i < combo->count(); ++i)
            textes.append(combo->itemText(i));
        return textes;
    }
    // The tab "Visue Ticket" (0) or "Facture" (1) in front, so its buttons can be clicked.
    void onglet(int index) { controle<QTabWidget>(fenetre, "SSTab2")->setCurrentIndex(index); }
    void cliquer(const char* nom) {
        QTest::mouseClick(controle<xpcmdbutton>(fenetre, nom), Qt::LeftButton);
    }
    // Clicks the centre of the row inside the viewport, so the selection is made as a user would
    // make it and the list's own click handling runs.
    void choisir(const char* nom, int ligne) {
        ListeCompte cible = liste(nom);
        const QRect zone = cible->visualItemRect(cible->item(ligne));
        QTest::mouseClick(cible->viewport(), Qt::LeftButton, {}, zone.center());
    }

    // Members are built top to bottom: the folders exist before the context uses them, and the
    // window exists before ComptesListes takes its controls. Reordering these members would hand a
    // member an object not yet built.
    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
    ficheclients fenetre{contexte};
    ComptesListes listes{fenetre.controles(), contexte};
};

// Client 1's open tickets as listetickets shows them: one row per date holding the sum of its
// lines, oldest first.
const QStringList deuxTickets{s("15/03/2005 10:23:45 = -200,00 €"),
                              s("16/03/2005 11:00:00 = -25,00 €")};

} // namespace

// Payments of other clients still fill the type combo, while reglements, which holds client 1's
// payments, stays empty.
TEST_F(ComptesListesTest, ClientWithTicketsOnlyStillListsEveryPaymentType) {
    vente(1, "2005-03-15 10:23:45", -50);
    vente(1, "2005-03-15 10:23:45", -150);
    vente(1, "2005-03-16 11:00:00", -25);
    paiement(2, "CB", 5);
    paiement(3, "ESP", 5);
    rafraichir();
    EXPECT_EQ(lignes("listetickets"), deuxTickets);
    for (const char* nom :
         {"factureenattente", "facturespayees", "FacturePasPayees", "reglements", "Afacturer"})
        EXPECT_TRUE(lignes(nom).isEmpty()) << nom;
    EXPECT_EQ(types(), (QStringList{QStringLiteral("CB"), QStringLiteral("ESP")}));
    EXPECT_EQ(texte("PAYER_sommefacture"), s("0,00 € ttc"));
    EXPECT_EQ(texte("PAYER_sommepaiement"), s("0,00 € ttc"));
    EXPECT_EQ(texte("factures_selectionnees"), s("0,00 €"));
    EXPECT_EQ(texte("reglements_selectionnes"), s("0,00 €"));
    // After a refresh, the payment date field shows today's date.
    EXPECT_EQ(texte("PAYER_Date"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // Row data keep amounts in cents, so -200,00 € is stored as -20000.
    EXPECT_EQ(liste("listetickets")->item(0)->data(ComptesListes::roleCentimes), -20000);
}

TEST_F(ComptesListesTest, InvoiceAndPaymentListsWithTheirKeys) {
    compteComplet();
    // An amount typed before the refresh must be cleared by it.
    controle<QLineEdit>(fenetre, "PAYER_montant")->setText(QStringLiteral("12"));
    rafraichir();
    EXPECT_EQ(lignes("listetickets"), deuxTickets);
    // Both invoices are listed, lowest number first, and the matched one is flagged; a TTC of
    // -26.38 shows as 26,38 €.
    EXPECT_EQ(lignes("factureenattente"),
              (QStringList{s("00000009 = 26,38 € -> Réglé"), s("00000010 = 10,55 €")}));
    EXPECT_EQ(lignes("facturespayees"), QStringList{s("00000009 = 26,38 €")});
    EXPECT_EQ(lignes("FacturePasPayees"), QStringList{s("00000010 = 10,55 €")});
    EXPECT_EQ(lignes("reglements"), QStringList{s("CB : 50,00 € le 16/03/2005 (1)")});
    EXPECT_EQ(types(), (QStringList{QStringLiteral("CB"), QStringLiteral("ESP"),
                                    QStringLiteral("VIREMENT")}));
    // The totals count only open items: the unmatched invoice of 10,55 € and the unmatched CB
    // payment of 50 €. The matched 26,38 € pair is left out.
    EXPECT_EQ(texte("PAYER_sommefacture"), s("10,55 € ttc"));
    EXPECT_EQ(texte("PAYER_sommepaiement"), s("50,00 € ttc"));
    EXPECT_EQ(texte("PAYER_montant"), QString());

    // Unpaid invoice rows carry their number as key and start unchecked.
    const LigneCompte aPayer = liste("FacturePasPayees")->item(0);
    EXPECT_EQ(aPayer->data(ComptesListes::roleCle), QStringLiteral("00000010"));
    EXPECT_EQ(aPayer->data(ComptesListes::roleCentimes), 1055);
    EXPECT_EQ(aPayer->checkState(), Qt::Unchecked);
    // This payment row's key is 1, the number shown in brackets after its date, and the user can
    // check it.
    const LigneCompte reglement = liste("reglements")->item(0);
    EXPECT_EQ(reglement->data(ComptesListes::roleCle), 1);
    EXPECT_EQ(reglement->data(ComptesListes::roleCentimes), 5000);
    EXPECT_EQ(reglement->checkState(), Qt::Unchecked);
    EXPECT_TRUE(reglement->flags() & Qt::ItemIsUserCheckable);
    // A ticket row's key is the raw date text from the database, not the displayed date.
    EXPECT_EQ(liste("listetickets")->item(1)->data(ComptesListes::roleCle),
              QStringLiteral("2005-03-16 11:00:00"));
}

TEST_F(ComptesListesTest, AfficherShowsTheSelectedTicketWithItsTotals) {
    vente(1, "2005-03-15 10:23:45", -50);
    vente(1, "2005-03-15 10:23:45", -150);
    // Client 2's line at the same moment must not join client 1's ticket.
    vente(2, "2005-03-15 10:23:45", -7);
    rafraichir();
    ASSERT_EQ(lignes("listetickets"), QStringList{s("15/03/2005 10:23:45 = -200,00 €")});
    onglet(0);
    // Before a ticket is chosen, the display holds only the separator and zero totals.
    const QStringList totauxNuls{QStringLiteral("------------------"), s("Total HT : 0,00 €"),
                                 s("Total TVA : 0,00 €"), s("TOTAL DÛ : 0,00 €")};
    cliquer("AfficherTicket");
    EXPECT_EQ(listes.texteTicketAffiche(), totauxNuls);
    EXPECT_FALSE(listes.ticketSelectionne());

    choisir("listetickets", 0);
    EXPECT_EQ(listes.ticketSelectionne(), QDateTime(QDate(2005, 3, 15), QTime(10, 23, 45)));
    cliquer("AfficherTicket");
    // Lines show their price as stored; TVA of -11 on -200 HT (5.5 % here) gives a total due of
    // -211.
    EXPECT_EQ(listes.texteTicketAffiche(),
              (QStringList{s("Article 50 = -50"), s("Article 150 = -150"),
                           QStringLiteral("------------------"), s("Total HT : -200,00 €"),
                           s("Total TVA : -11,00 €"), s("TOTAL DÛ : -211,00 €")}));
    // A refresh clears the ticket shown.
    rafraichir();
    EXPECT_TRUE(listes.texteTicketAffiche().isEmpty());
}

TEST_F(ComptesListesTest, AddingOneTicketSelectsTheRowBeforeIt) {
    // Each case gives how many tickets are made, which row is moved to Afacturer, the days left in
    // listetickets, and the row expected to be current afterwards (-1 for none).
    const struct {
        int tickets;
        int choisi;
        QStringList restants; // dates left in listetickets
        int selection;
    } cas[] = {
        {3, 0, {QStringLiteral("02"), QStringLiteral("03")}, 0},
        {3, 2, {QStringLiteral("01"), QStringLiteral("02")}, 1},
        {3, 1, {QStringLiteral("01"), QStringLiteral("03")}, 0},
        {1, 0, {}, -1},
    };
    onglet(1);
    for (const auto& c : cas) {
        // Each case starts from an empty OPERATIONS table; the refresh also empties Afacturer, so
        // Afacturer ends up holding only the ticket moved in this case.
        executer(QStringLiteral("DELETE FROM OPERATIONS"));
        for (int i = 1; i <= c.tickets; ++i) {
            // Ticket i is dated the i-th of March at 10:00 with one line of -i, so row r holds
            // -(r+1) €, which is -100*(r+1) cents.
            const QByteArray date = QStringLiteral("2005-03-0%1 10:00:00").arg(i).toLatin1();
            vente(1, date.constData(), -i);
        }
        rafraichir();
        cliquer("FactureAjouter"); // nothing selected yet: nothing moves
        EXPECT_EQ(liste("listetickets")->count(), c.tickets);
        choisir("listetickets", c.choisi);
        cliquer("FactureAjouter");
        QStringList jours;
        // Only the day is compared, taken from the first two characters of each row.
        for (const QString& ligne : lignes("listetickets"))
            jours.append(ligne.left(2));
        EXPECT_EQ(jours, c.restants);
        // The row before the moved one becomes current. When the first row is moved, the new first
        // row is current, and when no row is left, none is.
        EXPECT_EQ(liste("listetickets")->currentRow(), c.selection);
        EXPECT_EQ(liste("listetickets")->selectedItems().size(), c.selection < 0 ? 0 : 1);
        ASSERT_EQ(liste("Afacturer")->count(), 1);
        EXPECT_EQ(liste("Afacturer")->item(0)->data(ComptesListes::roleCentimes),
                  -100 * (c.choisi + 1));
    }
}

TEST_F(ComptesListesTest, TicketsMoveBackAndEveryRefreshEmptiesAfacturer) {
    compteComplet();
    rafraichir();
    onglet(1);
    cliquer("FactureToutAjouter");
    EXPECT_TRUE(lignes("listetickets").isEmpty());
    EXPECT_EQ(lignes("Afacturer"), deuxTickets);

    // Moving the first row of Afacturer back leaves the other row current.
    choisir("Afacturer", 0);
    cliquer("FactureEnlever");
    EXPECT_EQ(lignes("listetickets"), QStringList{deuxTickets[0]});
    EXPECT_EQ(lignes("Afacturer"), QStringList{deuxTickets[1]});
    EXPECT_EQ(liste("Afacturer")->currentRow(), 0);
    cliquer("FactureToutEnelver");
    EXPECT_EQ(lignes("listetickets"), (QStringList{deuxTickets[0], deuxTickets[1]}));
    EXPECT_TRUE(lignes("Afacturer").isEmpty());

    choisir("listetickets", 1);
    cliquer("FactureAjouter");
    ASSERT_EQ(lignes("Afacturer"), QStringList{deuxTickets[1]});
    // A refresh rebuilds listetickets from the database and drops what was waiting in Afacturer,
    // since nothing was invoiced.
    rafraichir();
    EXPECT_EQ(lignes("listetickets"), deuxTickets);
    EXPECT_TRUE(lignes("Afacturer").isEmpty());
}

// Invoice numbers compare as text, so 00000009 < 00000010 < 00000100. A positive TTC of 5 shows as
// -5,00 € and brings the unpaid sum to 10 - 5 = 5.
TEST_F(ComptesListesTest, InvoicesSortByNumberAsText) {
    facture("00000010", -10);
    facture("00000009", -9, QStringLiteral("0000001"));
    facture("00000100", 5);
    rafraichir();
    EXPECT_EQ(lignes("factureenattente"),
              (QStringList{s("00000009 = 9,00 € -> Réglé"), s("00000010 = 10,00 €"),
                           s("00000100 = -5,00 €")}));
    EXPECT_EQ(lignes("FacturePasPayees"),
              (QStringList{s("00000010 = 10,00 €"), s("00000100 = -5,00 €")}));
    EXPECT_EQ(texte("PAYER_sommefacture"), s("5,00 € ttc"));
}

// Each case hides one table by renaming it, so its query fails, and checks that the lists fed by
// the other tables still fill.
TEST_F(ComptesListesTest, AFailingTableLeavesOnlyItsOwnListsEmpty) {
    const struct {
        const char* table;
        std::vector<const char*> vides;
    } cas[] = {
        {"OPERATIONS", {"listetickets"}},
        {"FACTURES", {"factureenattente", "facturespayees", "FacturePasPayees"}},
        {"PAIEMENTS", {"reglements"}},
    };
    const std::vector<const char*> toutes{"listetickets", "factureenattente", "facturespayees",
                                          "FacturePasPayees", "reglements"};
    for (const auto& c : cas) {
        // All three tables are emptied and refilled, so each case starts from the same rows.
        for (const char* table : {"OPERATIONS", "FACTURES", "PAIEMENTS"})
            executer(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        compteComplet();
        const QString reserve = QStringLiteral("mis_de_cote");
        executer(
            QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(QLatin1String(c.table), reserve));
        rafraichir();
        for (const char* nom : toutes) {
            // A list is expected to be empty only when the case names it.
            const bool vide = std::find(c.vides.begin(), c.vides.end(), nom) != c.vides.end();
            EXPECT_EQ(lignes(nom).isEmpty(), vide) << c.table << " " << nom;
        }
        // The payment-type combo empties only when PAIEMENTS is missing.
        EXPECT_EQ(types().isEmpty(), std::string(c.table) == "PAIEMENTS") << c.table;
        // The checks above are EXPECTs, so this rename back always runs and the next case finds
        // the table under its own name.
        executer(
            QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(reserve, QLatin1String(c.table)));
    }
}
