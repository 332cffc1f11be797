/*
 * Exercises the till's receipt printer through a virtual printer that records the bytes it
 * receives. The fixture opens a database holding two beef products, one at 5.5 % and one at 20 %,
 * and writes the shop's name and address into the settings file. Each test may point the
 * 'imprimante ticket' settings at the virtual printer before opening the till for a client on the
 * Bœuf family. A sale is made by typing a quantity into the display and pressing a product button.
 * A false result from imprimante.attendre with a short delay shows that no further sending
 * arrived.
 */
#include "controls/xpcmdbutton.h"
#include "core/donneesboutique.h"
#include "core/parametreini.h"
#include "devices/cp858.h"
#include "imprimantevirtuelle.h"
#include "testfolders.h"
#include "till/bar.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The printed lines of `utf8`, in the printer's code page.
QByteArray page(const char* utf8) {
    QByteArrayList lignes;
    // Each line is converted on its own and the lines are rejoined with a plain newline, so the
    // expected text matches the printer's code-page bytes.
    for (const QString& ligne : QString::fromUtf8(utf8).split(QLatin1Char('\n')))
        lignes.append(enCp858(ligne));
    return lignes.join('\n');
}

// The till opened for a client, the receipt printer set or not, two products at two rates.
class ImprimanteBarTest : public testing::Test {
protected:
    void SetUp() override {
        // An empty string from ouvrirBaseDonnees means the base opened.
        ASSERT_EQ(contexte.ouvrirBaseDonnees(dossiers.programme().defaultDatabasePath()),
                  QString());
        contexte.FichierParametres = QStringLiteral("plixor_boucherie.ini");
        QSqlQuery requete(contexte.BaseDonnees);
        ASSERT_TRUE(requete.exec(QString::fromUtf8(
            "INSERT INTO CONSOMMATIONS VALUES (7, 'Bœuf', 'Entrecôte', 25.9, 5.5, 'kg'), "
            "(8, 'Bœuf', 'Côte de boeuf', 19.6, 20, 'kg')")));
        DonneesBoutique boutique;
        boutique.raisonSociale = QString::fromUtf8("Boucherie Lemaître");
        boutique.adresse = QString::fromUtf8("3 place de l'Église");
        ecrireDonneesBoutique(boutique, contexte.FichierParametres, contexte.programme());
    }
    void regler(const char* cle, const QString& valeur) {
        // Writes one key of the 'imprimante ticket' section; the tests set adresse, largeur and
        // tiroir.
        contexte.parametre(QStringLiteral("imprimante ticket"), QLatin1String(cle), valeur, Ecrire);
    }
    void ouvrir() {
        caisse.ouvrirPour(12, QStringLiteral("DUPONT"), std::nullopt, nullptr);
        // Shows the Bœuf family, so Entrecôte sits on Consommation(0) and Côte de boeuf on
        // Consommation(1).
        caisse.RafraichirBoutons(QString::fromUtf8("Bœuf"));
    }
    template <class T> T* controle(const char* nom) {
        return caisse.findChild<T*>(QLatin1String(nom));
    }
    void cliquer(const char* nom) { QTest::mouseClick(controle<QWidget>(nom), Qt::LeftButton); }
    // Sells `quantite` of the product on button `i`, typed on the display.
    void vendre(const char* quantite, int i) {
        auto* afficheur = controle<QLineEdit>("afficheur");
        afficheur->setFocus();
        // selectAll makes the typed quantity replace whatever the display shows, such as a total.
        afficheur->selectAll();
        QTest::keyClicks(afficheur, QLatin1String(quantite));
        QTest::mouseClick(caisse.findChild<QWidget*>(QStringLiteral("Consommation(%1)").arg(i)),
                          Qt::LeftButton);
    }
    int lignesStockees() {
        QSqlQuery requete(contexte.BaseDonnees);
        requete.exec(QStringLiteral("SELECT count(*) FROM OPERATIONS"));
        // Gives -1 when the count query returns no row.
        return requete.next() ? requete.value(0).toInt() : -1;
    }

    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
    BAR caisse{contexte};
    ImprimanteVirtuelle imprimante;
};

} // namespace

TEST_F(ImprimanteBarTest, WithoutAPrinterTheTillShowsNeitherKey) {
    ouvrir();
    EXPECT_FALSE(controle<xpcmdbutton>("imprimerticket")->isVisible());
    EXPECT_FALSE(controle<xpcmdbutton>("tiroir")->isVisible());
    vendre("2", 0);
    cliquer("Quitter");
    EXPECT_EQ(lignesStockees(), 1);
    // Closing the ticket stores its single line, but nothing is sent when no printer is set.
    EXPECT_FALSE(imprimante.attendre(1, 300));
}

// Nothing is printed until the customer asks: the receipt holds the shop, the lines, the
// totals per rate and the total the display shows, then the cut; the drawer key sends the
// pulse alone; closing the ticket opens no drawer unless the settings say so.
TEST_F(ImprimanteBarTest, TheTicketKeyPrintsOnDemandAndTheDrawerKeyOpensTheDrawer) {
    regler("adresse", imprimante.adresse());
    regler("largeur", QStringLiteral("58"));
    ouvrir();
    ASSERT_TRUE(controle<xpcmdbutton>("imprimerticket")->isVisible());
    EXPECT_EQ(controle<xpcmdbutton>("imprimerticket")->Caption(), QStringLiteral("Ticket"));
    EXPECT_EQ(controle<xpcmdbutton>("tiroir")->Caption(), QStringLiteral("Tiroir"));
    vendre("1,5", 0);
    vendre("2", 1);
    // Worked total: 1,5 × 25,9 = 38,85 HT plus 2,14 VAT, and 2 × 19,6 = 39,20 HT plus 7,84 VAT,
    // giving 88,03 TTC.
    EXPECT_EQ(controle<QLineEdit>("afficheur")->text(), QString::fromUtf8("88,03 €ttc"));
    EXPECT_FALSE(imprimante.attendre(1, 300));

    cliquer("imprimerticket");
    ASSERT_TRUE(imprimante.attendre(1));
    const QByteArray recu = imprimante.octets();
    // The receipt must open with this fixed header sequence.
    EXPECT_TRUE(recu.startsWith("\x1B@\x1Bt\x13"));
    for (const char* texte :
         {"Boucherie Lemaître\n", "3 place de l'Église\n",
          "\nEntrecôte\n1,5 kg  x 25,9 €ht (€ht/ kg ) =\n38,85 € ht\n",
          "\nCôte de boeuf\n2 kg  x 19,6 €ht (€ht/ kg ) =\n39,20 € ht\n",
          "Total HT 5,5%            38,85 €\n", "TVA 5,5%                  2,14 €\n",
          "Total HT 20%             39,20 €\n", "TVA 20%                   7,84 €\n",
          "TOTAL TTC                88,03 €\n"})
        EXPECT_TRUE(recu.contains(page(texte))) << texte;
    // It must end with the cut; the explicit length of three keeps the trailing zero byte.
    EXPECT_TRUE(recu.endsWith(QByteArray("\x1D"
                                         "V\x00",
                                         3)));

    cliquer("tiroir");
    ASSERT_TRUE(imprimante.attendre(2));
    // Only the bytes after the receipt are compared, so the drawer key must send its pulse and
    // nothing else.
    EXPECT_EQ(imprimante.octets().mid(recu.size()), QByteArray("\x1Bp\x00\x19\xFA", 5));
    cliquer("Quitter");
    // With default settings, closing the ticket opens no drawer, so no third sending comes.
    EXPECT_FALSE(imprimante.attendre(3, 300));
}

TEST_F(ImprimanteBarTest, ClosingATicketOpensTheDrawerWhenTheSettingsSaySo) {
    regler("adresse", imprimante.adresse());
    regler("tiroir", QStringLiteral("oui"));
    ouvrir();
    cliquer("Quitter");
    EXPECT_FALSE(imprimante.attendre(1, 300)) << "an empty ticket opens no drawer";
    ouvrir();
    vendre("1", 0);
    cliquer("Quitter");
    ASSERT_TRUE(imprimante.attendre(1));
    // With tiroir set to oui, closing a ticket that has a line sends only the drawer pulse and no
    // receipt.
    EXPECT_EQ(imprimante.octets(), QByteArray("\x1Bp\x00\x19\xFA", 5));
}

TEST_F(ImprimanteBarTest, APrinterThatRefusesIsToldInTheBubbleAndTheSaleGoesOn) {
    const QString adresse = ImprimanteVirtuelle::adresseFermee();
    regler("adresse", adresse);
    ouvrir();
    vendre("1", 0);
    cliquer("imprimerticket");
    auto* bulle = controle<QFrame>("bulleprix");
    // The refusal arrives later, hence the wait of up to five seconds for the bubble.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bulle->isVisible(); }, 5000));
    EXPECT_EQ(controle<QLabel>("bulleprix2")->text(),
              QString::fromUtf8("Imprimante ticket %1 : connexion refusée.").arg(adresse));
    vendre("2", 1);
    // The sale goes on: a second line is stored, and the till stays enabled.
    EXPECT_EQ(lignesStockees(), 2);
    EXPECT_TRUE(caisse.isEnabled());
}
