/*
 * Opens the shop-details form and the per-client e-invoicing form from the accounts window, fills
 * their fields and presses Enregistrer. It then checks what was refused and what was saved. Shop
 * data are read back from the parameters file, client data from the database. The fixture finds
 * dialogs by object name among the window's children and collects the message boxes a save shows.
 */
#include "accounts/coordonneesboutique.h"
#include "accounts/facturationclient.h"
#include "core/identiteclient.h"
#include "fenetrecomptes.h"
#include "messageboxes.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class CoordonneesTest : public FenetreComptesTest {
protected:
    // Finds an open dialog by object name among the window's children; the result is null when
    // none is there.
    template <class Fenetre> Fenetre* ouverte(const char* nom) {
        return fenetre.findChild<Fenetre*>(QLatin1String(nom));
    }
    static void remplacer(QWidget* dialogue, const char* champ, const QString& texte) {
        dialogue->findChild<QLineEdit*>(QLatin1String(champ))->setText(texte);
    }
    // Presses "Enregistrer" and gives the messages it showed.
    static QStringList enregistrer(QWidget* dialogue) {
        // The collector is created before the click, so the boxes raised during the click are the
        // ones returned.
        MessageBoxes boites;
        QTest::mouseClick(dialogue->findChild<QPushButton*>(QStringLiteral("enregistrer")),
                          Qt::LeftButton);
        return boites.texts();
    }
    DonneesBoutique enregistree() const {
        return lireDonneesBoutique(contexte.FichierParametres, contexte.programme());
    }
};

} // namespace

TEST_F(CoordonneesTest, TheShopFormRefusesAWrongSiretAndSavesARightOne) {
    fenetre.controles().coordonneesBoutique->trigger();
    auto* form = ouverte<CoordonneesBoutique>("CoordonneesBoutique");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // The country field starts as FR.
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("pays"))->text(), s("FR"));
    remplacer(form, "raisonSociale", s("Boucherie Lemaître"));
    // The last digit does not match the key, so the save is refused, the form stays open and
    // nothing reaches the parameters file.
    remplacer(form, "siret", s("732 829 320 00075"));
    EXPECT_EQ(enregistrer(form),
              QStringList{s("Le SIRET « 732 829 320 00075 » n'est pas valable : il faut "
                            "quatorze chiffres dont le dernier est la clé.")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(enregistree().raisonSociale.isEmpty());

    // With a valid SIRET the save shows no message and closes the form; mentionsEnPied, never
    // touched, is read back false.
    remplacer(form, "siret", s("732 829 320 00074"));
    remplacer(form, "tvaIntracom", s("FR44732829320"));
    form->controles().tvaSurDebits->setChecked(true);
    EXPECT_EQ(enregistrer(form), QStringList());
    EXPECT_FALSE(form->isVisible());
    const DonneesBoutique lue = enregistree();
    EXPECT_EQ(lue.raisonSociale, s("Boucherie Lemaître"));
    EXPECT_EQ(lue.siret, s("732 829 320 00074"));
    EXPECT_EQ(lue.tvaIntracom, s("FR44732829320"));
    EXPECT_TRUE(lue.tvaSurDebits);
    EXPECT_FALSE(lue.mentionsEnPied);
}

// The client's e-invoicing data are edited in their own window, checked, kept beside the
// client, shown again, and deleted with the client.
TEST_F(CoordonneesTest, TheClientsSirenVatNumberAndDeliveryAddress) {
    client(3, "CANTINE DU PORT");
    montrer(3);
    QTest::mouseClick(fenetre.controles().facturationElectronique, Qt::LeftButton);
    auto* fiche = ouverte<FacturationClient>("FacturationClient");
    ASSERT_NE(fiche, nullptr);
    remplacer(fiche, "siren", s("404 833 049"));
    EXPECT_EQ(enregistrer(fiche),
              QStringList{s("Le SIREN « 404 833 049 » n'est pas valable : il faut neuf chiffres "
                            "dont le dernier est la clé.")});
    // A refused SIREN writes no row.
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM CLIENTS_FACTURATION")), 0);

    remplacer(fiche, "siren", s("404 833 048"));
    remplacer(fiche, "tvaIntracom", s("FR83404833048"));
    fiche->controles().livraison->setPlainText(s("Cuisine centrale\n8 rue du Port"));
    EXPECT_EQ(enregistrer(fiche), QStringList());
    EXPECT_FALSE(fiche->isVisible());
    const IdentiteClient lue = lireIdentiteClient(contexte.BaseDonnees, 3);
    // The SIREN is stored without its spaces, and the delivery address is stored with CRLF line
    // ends and given back with LF when shown.
    EXPECT_EQ(lue.siren, s("404833048"));
    EXPECT_EQ(lue.tvaIntracom, s("FR83404833048"));
    EXPECT_EQ(lue.livraison, s("Cuisine centrale\r\n8 rue du Port"));

    // Runs pending deferred deletions, so findChild returns the dialog opened next rather than the
    // closed one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(fenetre.controles().facturationElectronique, Qt::LeftButton);
    fiche = ouverte<FacturationClient>("FacturationClient");
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->controles().siren->text(), s("404833048"));
    EXPECT_EQ(fiche->controles().livraison->toPlainText(), s("Cuisine centrale\n8 rue du Port"));
    // Closes the form without saving before the client is deleted.
    fiche->reject();

    // Deleting the client also removes its e-invoicing row.
    cliquer("Supprimer");
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM CLIENTS_FACTURATION")), 0);
}
