// The road of a sale on the real windows: a new client, a ticket rung up on the till, the
// invoice and its preview, the payment and the matching, with every table and list checked.
#include "controls/boutoneclaire.h"
#include "core/montant.h"
#include "fenetrecomptes.h"
#include "messageboxes.h"
#include "till/bar.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <functional>

namespace {

class RouteVenteTest : public FenetreComptesTest {
protected:
    // Before each test, adds three products at 5.5 % VAT sold by the kg, on top of the base
    // fixture's shop.
    void SetUp() override {
        FenetreComptesTest::SetUp();
        for (const auto& [code, libelle, prix] :
             {std::tuple(7, "Entrecôte", 25.9), std::tuple(8, "Gigot", 21.0),
              std::tuple(9, "Merguez", 12.0)})
            executer(QStringLiteral("INSERT INTO CONSOMMATIONS VALUES (?, ?, ?, ?, 5.5, 'kg')"),
                     {code, s("Bœuf"), s(libelle), prix});
    }
    // Once the main window waits for the till, runs `surLaCaisse` on it, then "Quitter";
    // returns once the till is closed.
    void surLaCaisse(const std::function<void(BAR&)>& gestes) {
        // The timer polls every 10 ms. The main window turns disabled while the till is open,
        // which is the moment to act on it, and the timer stops at once so the gestures run only
        // once.
        QTimer attente;
        attente.setInterval(10);
        QObject::connect(&attente, &QTimer::timeout, &fenetre, [&] {
            if (fenetre.isEnabled())
                return;
            attente.stop();
            BAR& bar = fenetre.caisse();
            gestes(bar);
            QTest::mouseClick(bar.findChild<xpcmdbutton*>(QStringLiteral("Quitter")),
                              Qt::LeftButton);
        });
        attente.start();
        // The spy exists before the click, so a fermee emitted while the click is still being
        // handled is counted; wait() runs the event loop until it is seen.
        QSignalSpy fermee(&fenetre.caisse(), &BAR::fermee);
        cliquer("Ajouterventes");
        ASSERT_TRUE(fermee.wait());
    }
    static void presser(BAR& bar, const char* produit) {
        // Only a visible button whose caption matches is pressed. If none is found, the test is
        // marked failed with the product name instead of clicking a null pointer.
        for (auto* bouton : bar.findChildren<BoutonEclaire*>())
            if (bouton->isVisible() && bouton->Caption() == s(produit)) {
                QTest::mouseClick(bouton, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << produit;
    }
    static void touche(BAR& bar, int index) {
        // Keypad keys of the till are found by their object name calc(n).
        QTest::mouseClick(bar.findChild<xpcmdbutton*>(QStringLiteral("calc(%1)").arg(index)),
                          Qt::LeftButton);
    }
    // The invoiced lines' prices, in cents as they are shown.
    QList<qint64> prix() {
        QList<qint64> liste;
        QSqlQuery requete(contexte.BaseDonnees);
        requete.exec(QStringLiteral("SELECT prix FROM OPERATIONS WHERE facture = '00000001' "
                                    "ORDER BY id"));
        while (requete.next())
            liste.append(Montant::depuisEuros(requete.value(0).toDouble()).centimes());
        return liste;
    }
};

} // namespace

// One client goes through the whole sale: creation, ticket on the till, invoicing, preview,
// payment and matching, with lists and tables read back after each step.
TEST_F(RouteVenteTest, FromTheTillToTheMatchedPayment) {
    MessageBoxes boites;
    cliquer("AjouterClient"); // the first client of a shop is number 0
    QTest::keyClicks(w<QLineEdit>("clientnom"), QStringLiteral(" DUPONT"));
    cliquer("ClientModifier");
    ASSERT_EQ(texte("clientnumero"), QStringLiteral("0"));
    // The typed text is appended after the name already in the field, and its leading space keeps
    // the two apart.
    EXPECT_EQ(valeur(QStringLiteral("SELECT nom FROM CLIENTS")), s("Nouveau Client DUPONT"));

    surLaCaisse([](BAR& bar) {
        touche(bar, 1);
        touche(bar, 10);
        touche(bar, 5);
        presser(bar, "Entrecôte");
        presser(bar, "Merguez");
        // Cancels the Merguez just entered, so only three lines remain: Entrecôte, Gigot and the
        // second Merguez, in that order.
        QTest::mouseClick(bar.findChild<xpcmdbutton*>(QStringLiteral("annulerfrappe")),
                          Qt::LeftButton);
        presser(bar, "Gigot");
        presser(bar, "Merguez");
    });
    ASSERT_EQ(lignes("listetickets").size(), 1);
    // -38,85 - 21,00 - 12,00 = -71,85 €, the before-tax sum of the three lines.
    EXPECT_TRUE(lignes("listetickets")[0].endsWith(s(" = -71,85 €")));

    choisir("listetickets", 0);
    cliquer("FactureAjouter");
    EXPECT_EQ(lignes("listetickets"), QStringList());
    cliquer("Facturation");

    // Invoicing attaches every ticket line to invoice 00000001 and leaves no line without an
    // invoice.
    EXPECT_EQ(prix(), (QList<qint64>{-3885, -2100, -1200}));
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE facture IS NULL")), 0);
    EXPECT_DOUBLE_EQ(valeur(QStringLiteral("SELECT TotalHT FROM FACTURES")).toDouble(), -71.85);
    // TTC is HT plus 5.5 %. 71,85 × 0,055 = 3,95175, kept as 3,95 €, so 71,85 + 3,95 = 75,80 €.
    // The stored tva is compared with a tolerance rather than exactly.
    EXPECT_DOUBLE_EQ(valeur(QStringLiteral("SELECT TotalTTC FROM FACTURES")).toDouble(), -75.8);
    EXPECT_NEAR(valeur(QStringLiteral("SELECT tva FROM FACTURES")).toDouble(), -3.95, 1e-9);
    EXPECT_EQ(valeur(QStringLiteral("SELECT numeroreservation FROM FACTURES")).toInt(), 0);
    ASSERT_NE(apercu(), nullptr);
    EXPECT_TRUE(apercu()->isVisible());
    EXPECT_EQ(apercu()->controles().clef->text(), QStringLiteral("00000001"));
    // A one-page invoice offers Tout plus page 1 in the preview, with Tout selected.
    EXPECT_EQ(pagesApercu(), (QStringList{QStringLiteral("Tout"), QStringLiteral("1")}));
    EXPECT_EQ(apercu()->controles().numeropage->currentText(), QStringLiteral("Tout"));
    EXPECT_EQ(lignes("Afacturer"), QStringList());
    EXPECT_EQ(lignes("factureenattente"), QStringList{s("00000001 = 75,80 €")});
    EXPECT_EQ(lignes("FacturePasPayees"), QStringList{s("00000001 = 75,80 €")});
    EXPECT_EQ(texte("PAYER_sommefacture"), s("75,80 € ttc"));

    QTest::keyClicks(w<QLineEdit>("PAYER_montant"), QStringLiteral("75,80"));
    w<QComboBox>("PAYER_typepaiement")->setEditText(QStringLiteral("CB"));
    cliquer("PAYER_ajouter");
    // A payment entered in the window takes today's date, so the expected line is built from the
    // current date; (1) is the new payment's id.
    const QString aujourdhui = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(lignes("reglements"), QStringList{s("CB : 75,80 € le ") + aujourdhui + s(" (1)")});
    EXPECT_EQ(texte("PAYER_sommepaiement"), s("75,80 € ttc"));

    // Ticking the invoice and the payment balances them to a zero difference, which shows the
    // Valider button.
    cocher("FacturePasPayees", 0);
    cocher("reglements", 0);
    EXPECT_EQ(texte("PAYER_difference"), s("0,00 €"));
    ASSERT_FALSE(w("PAYER_valider")->isHidden());
    cliquer("PAYER_valider");

    EXPECT_EQ(valeur(QStringLiteral("SELECT lettrage FROM FACTURES")), QStringLiteral("0000000"));
    EXPECT_EQ(valeur(QStringLiteral("SELECT lettrage FROM PAIEMENTS")), QStringLiteral("0000000"));
    EXPECT_DOUBLE_EQ(valeur(QStringLiteral("SELECT montant FROM PAIEMENTS")).toDouble(), 75.8);
    EXPECT_EQ(valeur(QStringLiteral("SELECT type FROM PAIEMENTS")), QStringLiteral("CB"));
    // After matching, the invoice is listed as settled and moves to the paid list. The unpaid and
    // payment lists are empty, both sums fall to zero, and CB stays first among the payment types.
    EXPECT_EQ(lignes("factureenattente"), QStringList{s("00000001 = 75,80 € -> Réglé")});
    EXPECT_EQ(lignes("facturespayees"), QStringList{s("00000001 = 75,80 €")});
    EXPECT_EQ(lignes("FacturePasPayees"), QStringList());
    EXPECT_EQ(lignes("reglements"), QStringList());
    EXPECT_EQ(lignes("listetickets"), QStringList());
    EXPECT_EQ(texte("PAYER_sommefacture"), s("0,00 € ttc"));
    EXPECT_EQ(texte("PAYER_sommepaiement"), s("0,00 € ttc"));
    EXPECT_EQ(w<QComboBox>("PAYER_typepaiement")->findText(QStringLiteral("CB")), 0);
    EXPECT_EQ(boites.texts(), QStringList());
}
