/*
 * Drives the till peripherals form through the accounts window: opening it from its action,
 * checking the defaults and the legal metrology notice, then saving the scale, label prefix and
 * ticket printer settings. Saving checks the printer address first. If the address is refused, a
 * message box is shown, the form stays open and no setting is written; otherwise the settings go
 * to the INI store and the form closes. Reopening afterwards shows the saved values.
 */
#include "accounts/peripheriquescaisse.h"
#include "core/parametreini.h"
#include "fenetrecomptes.h"
#include "messageboxes.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PeripheriquesTest : public FenetreComptesTest {
protected:
    // Triggering the action opens the form, which is then found by its object name among the
    // window's children.
    PeripheriquesCaisse* ouvrir() {
        fenetre.controles().peripheriques->trigger();
        return fenetre.findChild<PeripheriquesCaisse*>(QStringLiteral("PeripheriquesCaisse"));
    }
    QString reglage(const char* section, const char* cle) const {
        return contexte.parametre(QLatin1String(section), QLatin1String(cle), QString(), Lire);
    }
    // Clicks Enregistrer and returns every message box text raised meanwhile, which is empty when
    // saving went through.
    static QStringList enregistrer(PeripheriquesCaisse* form) {
        MessageBoxes boites;
        QTest::mouseClick(form->controles().enregistrer, Qt::LeftButton);
        return boites.texts();
    }
};

} // namespace

TEST_F(PeripheriquesTest, TheFormShowsTheDefaultsAndTheLegalMetrologyNotice) {
    PeripheriquesCaisse* form = ouvrir();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    const PeripheriquesCaisse::Controles& c = form->controles();
    EXPECT_TRUE(c.metrologie->text().contains(s("instrument de mesure réglementé")));
    EXPECT_TRUE(c.metrologie->text().contains(s("Seul un ensemble balance et caisse approuvé")));
    EXPECT_EQ(c.port->text(), QString());
    // Only the second and third prefix boxes default to poids and prix; every other one shows
    // aucun.
    for (int i = 0; i < PeripheriquesCaisse::nombrePrefixes; ++i)
        EXPECT_EQ(c.prefixes[i]->currentText(),
                  i == 1 ? s("poids") : (i == 2 ? s("prix") : s("aucun")))
            << c.prefixes[i]->objectName().toStdString();
    EXPECT_EQ(c.largeur->currentText(), s("80"));
    EXPECT_FALSE(c.tiroir->isChecked());
}

// An address that names no printer is refused and nothing is written; a right one is
// saved with the rest, and the form shows it again.
TEST_F(PeripheriquesTest, SavesTheScaleTheLabelsAndThePrinter) {
    PeripheriquesCaisse* form = ouvrir();
    const PeripheriquesCaisse::Controles& c = form->controles();
    c.port->setText(s("/dev/ttyUSB0"));
    c.protocole->setCurrentText(s("w-stx"));
    // Prefix box i is saved under key 20 + i of etiquettes. Box 1 set to aucun gives key 21, box 3
    // set to prix gives key 23, and box 2 keeps its default prix under key 22.
    c.prefixes[3]->setCurrentText(s("prix"));
    c.prefixes[1]->setCurrentText(s("aucun"));
    c.adresse->setText(s("imprimante:99999"));
    c.largeur->setCurrentText(s("58"));
    c.tiroir->setChecked(true);
    EXPECT_EQ(enregistrer(form),
              QStringList{s("L'adresse de l'imprimante ticket « imprimante:99999 » n'est pas "
                            "lisible : il faut hôte:port, un port série ou un chemin.")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(reglage("balance", "port"), QString());

    // Surrounding spaces are trimmed before the address is checked and stored.
    c.adresse->setText(s(" imprimante.boutique:9100 "));
    EXPECT_EQ(enregistrer(form), QStringList());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(reglage("balance", "port"), s("/dev/ttyUSB0"));
    EXPECT_EQ(reglage("balance", "protocole"), s("w-stx"));
    EXPECT_EQ(reglage("etiquettes", "21"), s("aucun"));
    EXPECT_EQ(reglage("etiquettes", "22"), s("prix"));
    EXPECT_EQ(reglage("etiquettes", "23"), s("prix"));
    EXPECT_EQ(reglage("imprimante ticket", "adresse"), s("imprimante.boutique:9100"));
    EXPECT_EQ(reglage("imprimante ticket", "largeur"), s("58"));
    EXPECT_EQ(reglage("imprimante ticket", "tiroir"), s("oui"));

    // Flushes deferred deletions before reopening, so that findChild in ouvrir looks only among
    // forms still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const PeripheriquesCaisse::Controles& relu = ouvrir()->controles();
    EXPECT_EQ(relu.protocole->currentText(), s("w-stx"));
    EXPECT_EQ(relu.prefixes[1]->currentText(), s("aucun"));
    EXPECT_EQ(relu.adresse->text(), s("imprimante.boutique:9100"));
    EXPECT_TRUE(relu.tiroir->isChecked());
}
