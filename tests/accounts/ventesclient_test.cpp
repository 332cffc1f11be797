/*
 * Exercises selling from the client accounts window. SetUp loads the window, adds client 12 and
 * one product, and refreshes the client list on that client. vendre opens the till with a window
 * button, acts on the till once the window is disabled, then quits it. Tests read the ticket list
 * afterwards to check that a sale adds one ticket, an empty sale adds none, and Modifier adds to
 * the selected ticket.
 */
#include "accounts/comptesclients.h"
#include "controles.h"
#include "controls/boutoneclaire.h"
#include "controls/xpcmdbutton.h"
#include "listecompte.h"
#include "testfolders.h"
#include "till/bar.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class VentesClientTest : public testing::Test {
protected:
    void SetUp() override {
        fenetre.Load();
        fenetre.show();
        QSqlQuery requete(contexte.BaseDonnees);
        ASSERT_TRUE(requete.exec(s("INSERT INTO CLIENTS (numero, nom) VALUES (12, 'DUPONT')")));
        ASSERT_TRUE(requete.exec(
            s("INSERT INTO CONSOMMATIONS VALUES (7, 'Bœuf', 'Entrecôte', 25, 5.5, 'kg')")));
        fenetre.RafraichirListeClients(12);
    }
    // Once the main window waits for the till, runs `surLaCaisse` on it and closes it with
    // its "Quitter" key; returns once the till is closed.
    void vendre(const char* bouton, std::function<void(BAR&)> surLaCaisse) {
        QTimer attente;
        attente.setInterval(10);
        // surLaCaisse is captured by value so the callable stays alive for every timer tick. The
        // two flags record that, at that moment, the window was disabled and the till was shown.
        QObject::connect(&attente, &QTimer::timeout, &fenetre, [this, &attente, surLaCaisse] {
            if (fenetre.isEnabled())
                return;
            attente.stop();
            BAR& bar = fenetre.caisse();
            principaleDesactivee = true;
            caisseVisible = bar.isVisible();
            surLaCaisse(bar);
            QTest::mouseClick(bar.findChild<xpcmdbutton*>(QStringLiteral("Quitter")),
                              Qt::LeftButton);
        });
        attente.start();
        QSignalSpy fermee(&fenetre.caisse(), &BAR::fermee);
        QTest::mouseClick(controle<xpcmdbutton>(fenetre, bouton), Qt::LeftButton);
        ASSERT_TRUE(fermee.wait());
    }
    static void presserProduit(BAR& bar) {
        QTest::mouseClick(bar.findChild<BoutonEclaire*>(QStringLiteral("Consommation(0)")),
                          Qt::LeftButton);
    }
    QStringList tickets() {
        QStringList lignes;
        auto liste = listeCompte(fenetre, "listetickets");
        for (int i = 0; i < liste->count(); ++i)
            lignes.append(liste->item(i)->text());
        return lignes;
    }

    // Members are built in declaration order: contexte needs dossiers.programme() and fenetre
    // needs contexte, so this order must stay.
    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
    ComptesClients fenetre{contexte};
    bool principaleDesactivee = false;
    bool caisseVisible = false;
};

} // namespace

// While the till is open the main window is disabled and the till visible. After it closes, the
// window and its Ajouterventes button are usable again and one ticket of -25,00 € is listed.
TEST_F(VentesClientTest, ASaleRungUpOnTheTillIsListedAfterwards) {
    vendre("Ajouterventes", presserProduit);
    EXPECT_TRUE(principaleDesactivee);
    EXPECT_TRUE(caisseVisible);
    EXPECT_TRUE(fenetre.isEnabled());
    EXPECT_TRUE(controle<xpcmdbutton>(fenetre, "Ajouterventes")->isEnabled());
    ASSERT_EQ(tickets().size(), 1);
    EXPECT_TRUE(tickets()[0].endsWith(s(" = -25,00 €")));
}

TEST_F(VentesClientTest, NothingRungUpAddsNoTicket) {
    vendre("Ajouterventes", [](BAR&) {});
    EXPECT_TRUE(principaleDesactivee);
    EXPECT_TRUE(tickets().isEmpty());
}

// The till reopened on the ticket shows its amount due with VAT: 25 € × 1,055 = 26,375, that is
// 2638 cents. One more Entrecôte makes the same ticket -50,00 € rather than adding a second
// ticket.
TEST_F(VentesClientTest, ModifierAddsToTheSelectedTicket) {
    vendre("Ajouterventes", presserProduit);
    listeCompte(fenetre, "listetickets")->setCurrentRow(0);
    vendre("modifierticket", [](BAR& bar) {
        EXPECT_EQ(bar.totaldu(), Montant::depuisCentimes(2638));
        presserProduit(bar);
    });
    ASSERT_EQ(tickets().size(), 1);
    EXPECT_TRUE(tickets()[0].endsWith(s(" = -50,00 €")));
}

// With no ticket selected, Modifier neither disables the window nor shows the till.
TEST_F(VentesClientTest, ModifierWithoutASelectedTicketOpensNothing) {
    QTest::mouseClick(controle<xpcmdbutton>(fenetre, "modifierticket"), Qt::LeftButton);
    EXPECT_TRUE(fenetre.isEnabled());
    EXPECT_FALSE(fenetre.caisse().isVisible());
}
