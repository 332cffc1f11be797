/*
 * Tests the welcome pane that a shop with no clients or products sees in the main window: where it
 * sits, its three action links, and what each link changes in the database and in whether the pane
 * and the SSTab1 tab widget show. The fixture builds on FenetreComptesTest, whose window `fenetre`
 * and helpers (w, texte, cliquer, executer, valeur, compter, s) every test uses. The product tests
 * go through avecEditeur. It polls the top-level widgets on a timer, so the product editor can be
 * filled in and closed while the click that opened it has not yet returned.
 */
#include "accounts/accueil.h"
#include "fenetrecomptes.h"
#include "messageboxes.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>

namespace {

// The welcome of a new shop on the main window's right-hand pane, and its first steps.
class AccueilTest : public FenetreComptesTest {
protected:
    // Looks the pane up by object name on each call rather than keeping a pointer.
    Accueil* accueil() { return w<Accueil>("accueil"); }
    QCommandLinkButton* action(const char* nom) {
        return accueil()->findChild<QCommandLinkButton*>(QLatin1String(nom));
    }
    // Runs `dansEditeur` on the product editor once it is open, while `geste` waits for it.
    void avecEditeur(const std::function<void(QWidget&)>& dansEditeur,
                     const std::function<void()>& geste) {
        // The timer lives until geste returns. Its 10 ms ticks fire inside whatever event loop the
        // click enters, so the editor is reached while the click is still waiting on it.
        QTimer attente;
        attente.setInterval(10);
        QObject::connect(&attente, &QTimer::timeout, [&] {
            for (QWidget* editeur : QApplication::topLevelWidgets())
                if (editeur->objectName() == QStringLiteral("Changerconsommations") &&
                    editeur->isVisible()) {
                    // Stopped before acting, so a later tick cannot run dansEditeur a second time
                    // while the editor is still visible.
                    attente.stop();
                    // Records whether the main window was disabled while the editor was open, so a
                    // test can check it after the editor has closed.
                    fenetreDesactivee = !fenetre.isEnabled();
                    dansEditeur(*editeur);
                    return;
                }
        });
        attente.start();
        geste();
    }
    // The editor's line edits are named champs(0), champs(1) and so on, so field 2 is "champs(2)".
    static void taper(QWidget& editeur, int champ, const QString& texte) {
        QTest::keyClicks(editeur.findChild<QLineEdit*>(QStringLiteral("champs(%1)").arg(champ)),
                         texte);
    }
    static void presser(QWidget& editeur, const char* bouton) {
        QTest::mouseClick(editeur.findChild<xpcmdbutton*>(QLatin1String(bouton)), Qt::LeftButton);
    }
    // Writes a product row straight into the table, always labelled Entrecôte, without going
    // through the editor.
    void produit(int code, const char* famille) {
        executer(QStringLiteral("INSERT INTO CONSOMMATIONS (code, famille, libelle) VALUES "
                                "(?, ?, 'Entrecôte')"),
                 {code, s(famille)});
    }

    // Written only by the timer callback; it stays false if the editor never appears.
    bool fenetreDesactivee = false;
};

TEST_F(AccueilTest, AnEmptyShopIsWelcomedWithItsFirstSteps) {
    ASSERT_TRUE(accueil());
    EXPECT_TRUE(accueil()->isVisible());
    EXPECT_FALSE(w<QTabWidget>("SSTab1")->isVisible());
    // The pane's geometry is in fondinfos's own coordinates, so it is shifted by fondinfos's
    // position before it is checked to lie inside that frame.
    EXPECT_TRUE(w<QFrame>("fondinfos")
                    ->geometry()
                    .contains(accueil()->geometry().translated(w<QFrame>("fondinfos")->pos())));
    EXPECT_EQ(texte("accueilTitre"), s("Bienvenue"));
    EXPECT_TRUE(texte("accueilDemo").contains(s("« make demo »")));
    const QList<QCommandLinkButton*> actions = accueil()->findChildren<QCommandLinkButton*>();
    // The test relies on findChildren returning the three links in this order.
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->objectName(), s("premierClient"));
    EXPECT_EQ(actions[0]->text(), s("Créer un premier client"));
    EXPECT_EQ(actions[1]->objectName(), s("premiersProduits"));
    EXPECT_EQ(actions[1]->text(), s("Créer les premiers produits…"));
    EXPECT_EQ(actions[2]->objectName(), s("coordonneesBoutique"));
    EXPECT_EQ(actions[2]->text(), s("Saisir les coordonnées de la boutique…"));
}

TEST_F(AccueilTest, TheShopsDataAreAskedFromTheWelcome) {
    action("coordonneesBoutique")->click();
    const auto* form = fenetre.findChild<QDialog*>(QStringLiteral("CoordonneesBoutique"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(AccueilTest, TheFirstClientIsAddedAsAjouterAddsOneAndTheWelcomeGoes) {
    action("premierClient")->click();
    // A single click on premierClient adds one client named Nouveau Client and makes it the
    // current client.
    EXPECT_EQ(compter(QStringLiteral("SELECT COUNT(*) FROM CLIENTS")), 1);
    EXPECT_EQ(valeur(QStringLiteral("SELECT nom FROM CLIENTS")).toString(), s("Nouveau Client"));
    EXPECT_EQ(fenetre.numeroClientCourant(),
              valeur(QStringLiteral("SELECT numero FROM CLIENTS")).toInt());
    EXPECT_FALSE(accueil()->isVisible());
    EXPECT_TRUE(w<QTabWidget>("SSTab1")->isVisible());
}

TEST_F(AccueilTest, TheFirstProductIsMadeInTheTillsEditorWithAFamilyTypedByHand) {
    MessageBoxes messages;
    avecEditeur(
        [](QWidget& editeur) {
            // The reservation label reads 1, the same code the saved product is checked to have
            // below.
            EXPECT_EQ(editeur.findChild<QLabel*>(QStringLiteral("reservation"))->text(), s("1"));
            taper(editeur, 0, s("Agneau"));
            taper(editeur, 1, s("Gigot"));
            // Typed with decimal commas; the row check below expects them stored as 25.9 and 5.5.
            taper(editeur, 2, s("25,9"));
            taper(editeur, 3, s("5,5"));
            taper(editeur, 4, s("kg"));
            presser(editeur, "valider");
        },
        [this] { action("premiersProduits")->click(); });
    // The main window was disabled while the editor was open, and is enabled again once it closes.
    EXPECT_TRUE(fenetreDesactivee);
    EXPECT_TRUE(fenetre.isEnabled());
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(valeur(QStringLiteral("SELECT code || '|' || famille || '|' || libelle || '|' || "
                                    "prix || '|' || TauxTVA || '|' || mesure FROM CONSOMMATIONS"))
                  .toString(),
              s("1|Agneau|Gigot|25.9|5.5|kg"));
    EXPECT_FALSE(accueil()->isVisible());
    // Once a product has been saved, the welcome and the tabs are both hidden.
    EXPECT_FALSE(w<QTabWidget>("SSTab1")->isVisible());
}

TEST_F(AccueilTest, AProductEditorQuitAtOnceLeavesNoProductAndTheWelcomeStays) {
    avecEditeur([](QWidget& editeur) { presser(editeur, "Quitter"); },
                [this] { action("premiersProduits")->click(); });
    // Quitting at once stores no product, and the welcome stays visible.
    EXPECT_EQ(compter(QStringLiteral("SELECT COUNT(*) FROM CONSOMMATIONS")), 0);
    EXPECT_TRUE(fenetre.isEnabled());
    EXPECT_TRUE(accueil()->isVisible());
}

TEST_F(AccueilTest, AShopWithProductsOnlyIsNeverWelcomedAgain) {
    produit(1, "Bœuf");
    // A second context and window on the same program folder load the database, which now holds
    // one product and no client, and must not show the welcome.
    ContexteApplication autreContexte{dossiers.programme()};
    ComptesClients autreFenetre{autreContexte};
    autreFenetre.Load();
    autreFenetre.show();
    Accueil* autreAccueil = controle<Accueil>(autreFenetre, "accueil");
    EXPECT_FALSE(autreAccueil->isVisible());
    // A client added and deleted again leaves the shop as it was: under way.
    QTest::mouseClick(controle<xpcmdbutton>(autreFenetre, "AjouterClient"), Qt::LeftButton);
    // Supprimer deletes the client just added, leaving CLIENTS empty again.
    QTest::mouseClick(controle<xpcmdbutton>(autreFenetre, "Supprimer"), Qt::LeftButton);
    EXPECT_EQ(valeurSql(autreContexte.BaseDonnees, QStringLiteral("SELECT COUNT(*) FROM CLIENTS"))
                  .toInt(),
              0);
    EXPECT_FALSE(autreAccueil->isVisible());
}

TEST_F(AccueilTest, TheWelcomeGoesWithTheFirstClientAddedByAjouter) {
    cliquer("AjouterClient");
    EXPECT_FALSE(accueil()->isVisible());
}

} // namespace
