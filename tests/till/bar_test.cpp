/*
 * Drives the till window through BarTest's gestures and checks what it stores in OPERATIONS, what
 * its display and total show, and how its caller window is enabled. Cases cover quantities from
 * the keypad and keyboard, returns, per-line VAT rates, cancelling lines, a failed store, the
 * family and product button layout, the price bubble, opening for a client, and product editing by
 * right click or the add button.
 */
#include "bartest.h"
#include "controls/boutoneclaire.h"
#include "controls/xpcmdbutton.h"
#include "core/parametreini.h"
#include "messageboxes.h"
#include "testfolders.h"
#include "till/bar.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Worked example: 1,5 kg of Entrecôte at 25,9 €ht is 38,85 €ht, which at 5.5 % gives 38,85 × 1,055
// = 40,986…, shown as 40,99 €ttc.
TEST_F(BarTest, WorkedExampleIsStoredByteForByte) {
    ouvrir();
    auto* code = controle<QLineEdit>(QStringLiteral("CodeBete"));
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("FR123"));
    taper(QStringLiteral("1,5"));
    presser(0);
    EXPECT_EQ(afficheur(), s("40,99 €ttc"));
    EXPECT_EQ(controle<QLabel>(QStringLiteral("R"))->text(), QStringLiteral("Total"));
    EXPECT_EQ(libelles(),
              QStringList{s("Entrecôte FR123\r\n1,5 kg  x 25,9 €ht (€ht/ kg ) = 38,85 € ht")});
    // A sale is stored with a negative price, here -(1,5 × 25,9) = -38,85. The reservation 12
    // comes from definirClient in ouvrir.
    EXPECT_DOUBLE_EQ(valeur(QStringLiteral("SELECT prix FROM OPERATIONS")).toDouble(),
                     -(1.5 * 25.9));
    EXPECT_EQ(valeur(QStringLiteral("SELECT paiement FROM OPERATIONS")), QStringLiteral("   "));
    EXPECT_EQ(valeur(QStringLiteral("SELECT numeroreservation FROM OPERATIONS")).toInt(), 12);
    // The animal code typed before the sale is read back from plixor_boucherie.ini with "Code
    // Bete" and the family's upper-case name.
    EXPECT_EQ(ParametreINI(QStringLiteral("Code Bete"), s("BŒUF"), QString(),
                           QStringLiteral("plixor_boucherie.ini"), Lire, dossiers.programme()),
              QStringLiteral("FR123"));
}

// At opening the display's "1" is selected, so the first keypad key replaces it instead of
// appending. The result "1.5" shows that key 10 types the decimal point.
TEST_F(BarTest, TheKeypadReplacesTheSelectedOneAtOpening) {
    ouvrir();
    for (int i : {1, 10, 5})
        touche(i);
    EXPECT_EQ(afficheur(), QStringLiteral("1.5"));
    presser(0);
    EXPECT_TRUE(libelles().value(0).contains(s("\r\n1,5 kg  x 25,9")));
}

// The first press sells the selected 1 kg. After a sale the display shows the total, yet a second
// press still sells 1 kg. Keys 2, 5, point, 5 then give 25,5 × 25,9 = 660,45.
TEST_F(BarTest, QuantitiesFromTheKeypadAndTheKeyboard) {
    ouvrir();
    presser(0); // the display holds the selected "1"
    presser(0); // the display shows the total: quantity 1 again
    for (int i : {2, 5, 10, 5})
        touche(i);
    EXPECT_EQ(afficheur(), QStringLiteral("25.5"));
    presser(0);
    touche(2);
    // The keyboard's 7, sent to a product button, leaves the display at 7 rather than appending it
    // to the keypad's 2.
    QTest::keyClick(produitNumero(0), Qt::Key_7);
    EXPECT_EQ(afficheur(), QStringLiteral("7"));
    presser(0);
    const QStringList lignes = libelles();
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_TRUE(lignes[0].contains(s("\r\n1 kg  x")));
    EXPECT_TRUE(lignes[1].contains(s("\r\n1 kg  x")));
    EXPECT_TRUE(lignes[2].contains(s("\r\n25,5 kg  x 25,9 €ht (€ht/ kg ) = 660,45 € ht")));
    EXPECT_TRUE(lignes[3].contains(s("\r\n7 kg  x")));
}

TEST_F(BarTest, ANegativeQuantityIsAReturn) {
    ouvrir();
    presser(0);
    taper(QStringLiteral("-2"));
    presser(0);
    // A return of 2 kg is stored with a positive price, 2 × 25,9 = 51,8. HT is summed per rate
    // before VAT: 25,9 − 51,8 = −25,9 €ht, and −25,9 × 1,055 gives −27,32.
    EXPECT_DOUBLE_EQ(
        valeur(QStringLiteral("SELECT prix FROM OPERATIONS ORDER BY id DESC")).toDouble(), 51.8);
    EXPECT_EQ(caisse->totaldu(), Montant::depuisCentimes(-2732));
    EXPECT_EQ(afficheur(), s("-27,32 €ttc"));
}

// Each line counts at its product's rate, also once the ticket is reloaded: 25,90 and
// 10,00 at 5.5 % (the product without a rate at the default), 19,60 at 19.6 %.
TEST_F(BarTest, EachLineKeepsItsRateThroughCancelAndReload) {
    ouvrir();
    presser(0);
    presser(1);
    presser(2);
    // VAT is taken on each rate's HT sum. Entrecôte 25,90 plus the rateless 10,00 is 35,90 at 5.5
    // %, giving 1,97. Côte 19,60 at 19.6 % gives 3,84. The total is 61,31.
    EXPECT_EQ(caisse->totaldu(), Montant::depuisCentimes(3590 + 197 + 1960 + 384));
    EXPECT_EQ(afficheur(), s("61,31 €ttc"));
    EXPECT_EQ(produitNumero(1)->Caption(), s("Côte\nde\nboeuf"));
    QSqlQuery taux(contexte.BaseDonnees);
    ASSERT_TRUE(taux.exec(QStringLiteral("SELECT tauxtva FROM OPERATIONS ORDER BY id")));
    // The rateless product is stored at the default 5.5 %, Côte at its own 19.6 %.
    for (const double attendu : {5.5, 19.6, 5.5}) {
        ASSERT_TRUE(taux.next());
        EXPECT_DOUBLE_EQ(taux.value(0).toDouble(), attendu);
    }
    // After reloading, the total is unchanged and LignesAjoutees lists the line ids newest first.
    caisse->rafraichir_ticket();
    EXPECT_EQ(afficheur(), s("61,31 €ttc"));
    EXPECT_EQ(contexte.LignesAjoutees, (QList<qint64>{3, 2, 1}));
    // Cancel takes back the newest line, the rateless 10,00. That leaves 25,90 at 5.5 %, giving
    // 1,42 of VAT.
    QTest::mouseClick(controle<xpcmdbutton>(QStringLiteral("annulerfrappe")), Qt::LeftButton);
    EXPECT_EQ(caisse->totaldu(), Montant::depuisCentimes(2590 + 142 + 1960 + 384));
}

TEST_F(BarTest, AProductWithoutRateSellsAtTheShopsDefault) {
    // With a default of 20 %, the rateless 10,00 sells at 12,00 €ttc and the line stores 20.
    contexte.parametre(QStringLiteral("system"), QStringLiteral("tva defaut"), QStringLiteral("20"),
                       Ecrire);
    ouvrir();
    presser(2);
    EXPECT_EQ(afficheur(), s("12,00 €ttc"));
    EXPECT_DOUBLE_EQ(valeur(QStringLiteral("SELECT tauxtva FROM OPERATIONS")).toDouble(), 20);
    // A default that is not a number falls back to 5.5 %: 10 × 1,055 = 10,55.
    contexte.parametre(QStringLiteral("system"), QStringLiteral("tva defaut"),
                       QStringLiteral("douze"), Ecrire);
    ouvrir();
    presser(2);
    EXPECT_EQ(afficheur(), s("10,55 €ttc"));
}

// Another till invoiced the ticket meanwhile: the line stays and the bubble says why.
TEST_F(BarTest, CancelOnAnInvoicedLineKeepsItAndSaysWhy) {
    ouvrir();
    presser(0);
    presser(1);
    // Marking every line invoiced stands for another till's invoice. Cancel must then refuse to
    // remove the newest line.
    QSqlQuery(contexte.BaseDonnees)
        .exec(QStringLiteral("UPDATE OPERATIONS SET facture = '00000001'"));
    QTest::mouseClick(controle<xpcmdbutton>(QStringLiteral("annulerfrappe")), Qt::LeftButton);
    EXPECT_EQ(libelles().size(), 2);
    EXPECT_EQ(contexte.LignesAjoutees, (QList<qint64>{2, 1}));
    auto* bulle = controle<QLabel>(QStringLiteral("bulleprix2"));
    EXPECT_TRUE(controle<QFrame>(QStringLiteral("bulleprix"))->isVisible());
    EXPECT_EQ(bulle->text(), s("Cette ligne est déjà facturée : elle reste sur le ticket."));
    // The bubble label is at least as wide as its whole message.
    EXPECT_GE(bulle->width(), bulle->fontMetrics().horizontalAdvance(bulle->text()));
}

TEST_F(BarTest, CancelTakesBackTheNewestLineUntilTheTicketIsEmpty) {
    ouvrir();
    // Three lines are sold. The first cancel removes the newest, the rateless one, and
    // LignesAjoutees shrinks with it.
    for (int i = 0; i < 3; ++i)
        presser(i);
    auto* annuler = controle<xpcmdbutton>(QStringLiteral("annulerfrappe"));
    QTest::mouseClick(annuler, Qt::LeftButton);
    EXPECT_EQ(libelles().size(), 2);
    EXPECT_FALSE(libelles().last().startsWith(s("Sans TVA")));
    EXPECT_EQ(contexte.LignesAjoutees, (QList<qint64>{2, 1}));
    QTest::mouseClick(annuler, Qt::LeftButton);
    QTest::mouseClick(annuler, Qt::LeftButton);
    EXPECT_TRUE(libelles().isEmpty());
    // A fourth cancel on an empty ticket leaves the display at 0,00 €ttc and the line list empty.
    QTest::mouseClick(annuler, Qt::LeftButton);
    EXPECT_EQ(afficheur(), s("0,00 €ttc"));
    EXPECT_TRUE(contexte.LignesAjoutees.isEmpty());
}

TEST_F(BarTest, ALineThatCannotBeStoredIsToldAndTakenBack) {
    ouvrir();
    presser(0);
    // Once the SQLite connection is read-only, the next line cannot be inserted. MessageBoxes
    // answers the warning and keeps its text.
    QSqlQuery(contexte.BaseDonnees).exec(QStringLiteral("PRAGMA query_only = 1"));
    MessageBoxes boites;
    presser(1);
    ASSERT_EQ(boites.texts().size(), 1);
    EXPECT_TRUE(boites.texts()[0].startsWith(s("La dernière ligne n'a pas été enregistrée")));
    // The total stays that of the first line alone: 25,90 × 1,055 = 27,32.
    EXPECT_EQ(caisse->totaldu(), Montant::depuisCentimes(2732));
    EXPECT_EQ(afficheur(), s("27,32 €ttc"));
    EXPECT_EQ(contexte.LignesAjoutees, QList<qint64>{1});
    EXPECT_EQ(libelles().size(), 1);
}

TEST_F(BarTest, FamilyButtonsShareTheStripInOrder) {
    // A third family is added. Opening with no family chosen makes the strip's first one, Agneau,
    // current.
    produit(30, "Volaille", "Poulet", 9, 5.5, "kg");
    ouvrir(QString());
    EXPECT_EQ(controle<QLabel>(QStringLiteral("familleencours"))->text(), QStringLiteral("Agneau"));
    QStringList noms;
    QList<int> largeurs;
    for (int k = 0; k < 3; ++k) {
        auto* bouton = controle<xpcmdbutton>(QStringLiteral("categories(%1)").arg(k));
        EXPECT_TRUE(bouton->isVisible());
        noms.append(bouton->Caption());
        largeurs.append(bouton->width());
    }
    EXPECT_EQ(noms, (QStringList{QStringLiteral("Agneau"), s("Bœuf"), QStringLiteral("Volaille")}));
    // The three family buttons share the strip at 260 pixels each.
    EXPECT_EQ(largeurs, (QList<int>{260, 260, 260}));
    QTest::mouseClick(controle<xpcmdbutton>(QStringLiteral("categories(2)")), Qt::LeftButton);
    EXPECT_EQ(controle<QLabel>(QStringLiteral("familleencours"))->text(),
              QStringLiteral("Volaille"));
    EXPECT_EQ(produitNumero(0)->Caption(), QStringLiteral("Poulet"));
}

TEST_F(BarTest, ProductButtonsSixToARowAndLeftoversHidden) {
    for (int i = 0; i < 10; ++i)
        produit(100 + i, "Porc", "Côte", 10 + i, 5.5, "kg");
    produit(200, "L'Agneau d'ici", "Souris", 12.5, 5.5, "kg");
    ouvrir(QStringLiteral("Porc"));
    // Six buttons to a row: the sixth starts at x 385, 77 apart, and the seventh starts row two at
    // y 61.
    EXPECT_EQ(produitNumero(5)->pos(), QPoint(385, 0));
    EXPECT_EQ(produitNumero(6)->pos(), QPoint(0, 61));
    // The Tag packs price, measure, code and rate. Code 109 is the tenth Porc product, priced 10 +
    // 9.
    EXPECT_EQ(produitNumero(9)->property("Tag").toString(), s("19 €ht | kg | 109 | 5,5"));
    // A family with one product shows it on the first button and hides the nine others left from
    // Porc.
    caisse->RafraichirBoutons(s("L'Agneau d'ici"));
    EXPECT_EQ(produitNumero(0)->Caption(), QStringLiteral("Souris"));
    EXPECT_TRUE(produitNumero(0)->isVisible());
    for (int i = 1; i < 10; ++i)
        EXPECT_FALSE(produitNumero(i)->isVisible()) << i;
}

TEST_F(BarTest, TheFamilyAndItsAnimalCodeComeBackAfterReopening) {
    ouvrir(QStringLiteral("Agneau"));
    auto* code = controle<QLineEdit>(QStringLiteral("CodeBete"));
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("FR-AGN"));
    taper(QStringLiteral("2"));
    // Changing family clears the animal code field.
    caisse->RafraichirBoutons(s("Bœuf"));
    EXPECT_EQ(code->text(), QString());
    caisse->RafraichirBoutons(QStringLiteral("Agneau"));
    QTest::mouseClick(controle<xpcmdbutton>(QStringLiteral("Quitter")), Qt::LeftButton);
    EXPECT_FALSE(caisse->isVisible());
    // Reopening with no family brings back the last one, Agneau, and its code. The typed 2 does
    // not come back: the display is 1 again.
    ouvrir(QString());
    EXPECT_EQ(controle<QLabel>(QStringLiteral("familleencours"))->text(), QStringLiteral("Agneau"));
    EXPECT_EQ(code->text(), QStringLiteral("FR-AGN"));
    EXPECT_EQ(afficheur(), QStringLiteral("1"));
}

TEST_F(BarTest, ThePriceBubbleFollowsThePointer) {
    ouvrir();
    BoutonEclaire* bouton = produitNumero(1);
    QTest::mouseMove(bouton, QPoint(10, 10));
    EXPECT_EQ(controle<QLabel>(QStringLiteral("infos"))->text(),
              s("Côte de boeuf : 19,6 €ht / kg "));
    auto* bulle = controle<QFrame>(QStringLiteral("bulleprix"));
    EXPECT_TRUE(bulle->isVisible());
    // The bubble sits right under the hovered button.
    EXPECT_EQ(bulle->pos(), QPoint(bouton->x(), bouton->y() + bouton->height()));
    EXPECT_EQ(controle<QLabel>(QStringLiteral("bulleprix2"))->text(), s("19,6 €ht / kg "));
}

TEST_F(BarTest, TheCallerIsDisabledUntilTheTillCloses) {
    QWidget appelant;
    appelant.show();
    ouvrir().DefinirFenetreAppelante(&appelant);
    EXPECT_FALSE(appelant.isEnabled());
    // Both the xptopbuttons1 click and closing as a window re-enable the caller.
    QTest::mouseClick(controle<QWidget>(QStringLiteral("xptopbuttons1")), Qt::LeftButton);
    EXPECT_TRUE(appelant.isEnabled());
    EXPECT_FALSE(caisse->isVisible());
    ouvrir().DefinirFenetreAppelante(&appelant);
    caisse->close();
    EXPECT_TRUE(appelant.isEnabled());
}

// One call opens the till for a client over its caller, on a new ticket or on a ticket
// taken up again; each closing, by "Quitter" or as a window, is told once.
TEST_F(BarTest, OuvrirPourOpensForTheClientAndEachClosingIsTold) {
    QWidget appelant;
    appelant.show();
    BAR bar(contexte);
    QSignalSpy fermee(&bar, &BAR::fermee);
    // ouvrirPour empties the line list left by an earlier ticket.
    contexte.LignesAjoutees = {99};
    bar.ouvrirPour(12, QStringLiteral("DUPONT"), std::nullopt, &appelant);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_FALSE(appelant.isEnabled());
    EXPECT_TRUE(contexte.LignesAjoutees.isEmpty());
    EXPECT_EQ(bar.findChild<QLabel*>(QStringLiteral("reservation"))->text(), QStringLiteral("12"));
    EXPECT_EQ(bar.findChild<QLabel*>(QStringLiteral("nomclient"))->text(),
              QStringLiteral("DUPONT"));
    bar.RafraichirBoutons(s("Bœuf"));
    QTest::mouseClick(bar.findChild<BoutonEclaire*>(QStringLiteral("Consommation(0)")),
                      Qt::LeftButton);
    // The date of the ticket just sold is kept so it can be taken up again.
    const QDateTime ticket = contexte.DateTicket;
    QTest::mouseClick(bar.findChild<xpcmdbutton*>(QStringLiteral("Quitter")), Qt::LeftButton);
    EXPECT_EQ(fermee.count(), 1);
    EXPECT_TRUE(appelant.isEnabled());
    // Fermer on a till already closed emits no second fermee.
    bar.Fermer();
    EXPECT_EQ(fermee.count(), 1);

    contexte.DateTicket = QDateTime();
    // Passing the saved date reopens that ticket with its one Entrecôte line, 27,32.
    bar.ouvrirPour(12, QStringLiteral("DUPONT"), ticket, &appelant);
    EXPECT_EQ(contexte.DateTicket, ticket);
    EXPECT_EQ(bar.totaldu(), Montant::depuisCentimes(2732));
    EXPECT_FALSE(appelant.isEnabled());
    // Closing as a window counts as the second closing and frees the caller.
    bar.close();
    EXPECT_EQ(fermee.count(), 2);
    EXPECT_TRUE(appelant.isEnabled());
}

TEST_F(BarTest, RightClickEditsTheProductAndTheButtonsFollow) {
    ouvrir();
    // A left click leaves the till enabled: no editor opens.
    QTest::mousePress(produitNumero(0), Qt::LeftButton);
    QTest::mouseRelease(produitNumero(0), Qt::LeftButton);
    EXPECT_TRUE(caisse->isEnabled());
    // The right press opens the editor on product 7, and its supprimer button deletes it. Côte de
    // boeuf then moves to the first button, and the third button hides.
    dansEditeur("supprimer", [this] { QTest::mousePress(produitNumero(0), Qt::RightButton); });
    QTest::mouseRelease(produitNumero(0), Qt::RightButton);
    EXPECT_TRUE(tillDisabledWhileEditing);
    EXPECT_EQ(codeEdite, QStringLiteral("7"));
    EXPECT_TRUE(caisse->isEnabled());
    EXPECT_EQ(produitNumero(0)->Caption(), s("Côte\nde\nboeuf"));
    EXPECT_FALSE(produitNumero(2)->isVisible());
}

TEST_F(BarTest, AjouterCreatesTheNextCodeInTheFamilyShown) {
    // The highest code in the table becomes 56. Ajouter therefore makes 57 in the family shown,
    // Agneau, with a null label, and Quitter leaves the editor.
    produit(56, "Agneau", "Épaule", 15, 5.5, "kg");
    ouvrir(QStringLiteral("Agneau"));
    dansEditeur("Quitter", [this] {
        QTest::mouseClick(controle<xpcmdbutton>(QStringLiteral("ajouterbouton")), Qt::LeftButton);
    });
    EXPECT_EQ(codeEdite, QStringLiteral("57"));
    EXPECT_EQ(valeur(QStringLiteral("SELECT famille || '|' || ifnull(libelle, 'null') FROM "
                                    "CONSOMMATIONS WHERE code = 57")),
              QStringLiteral("Agneau|null"));
    EXPECT_TRUE(produitNumero(2)->isVisible());
    EXPECT_TRUE(caisse->isEnabled());
}
