#include "balancesimulee.h"
#include "bartest.h"
#include "core/parametreini.h"
#include "till/lecteurcodebarres.h"

#include <QFrame>

namespace {

class PeripheriquesTest : public BarTest {
protected:
    void regler(const char* section, const char* cle, const QString& valeur) {
        contexte.parametre(QLatin1String(section), QLatin1String(cle), valeur, Ecrire);
    }
    // A scale that answers is given time enough on a loaded machine; a silent one, a
    // short wait.
    void brancherBalance(const char* protocole, bool muette = false) {
        regler("balance", "port", balance.port());
        regler("balance", "protocole", QLatin1String(protocole));
        regler("balance", "delai", muette ? QStringLiteral("300") : QStringLiteral("5000"));
    }
    xpcmdbutton* toucheBalance() { return controle<xpcmdbutton>(QStringLiteral("balance")); }
    QString bulle() {
        return controle<QFrame>(QStringLiteral("bulleprix"))->isVisible()
                   ? controle<QLabel>(QStringLiteral("bulleprix2"))->text()
                   : QString();
    }
    // A code typed into the display as a reader types it, or a person, a key every
    // `ecartMs` milliseconds, then Enter.
    void scanner(const QString& code, int ecartMs = 0) {
        auto* afficheur = controle<QLineEdit>(QStringLiteral("afficheur"));
        for (const QChar chiffre : code)
            QTest::keyClick(afficheur, chiffre.toLatin1(), Qt::NoModifier, ecartMs);
        QTest::keyClick(afficheur, Qt::Key_Return, Qt::NoModifier, ecartMs);
    }
    qint64 nombreDeLignes() {
        return valeur(QStringLiteral("SELECT COUNT(*) FROM OPERATIONS")).toLongLong();
    }

    BalanceSimulee balance;
};

} // namespace

TEST_F(PeripheriquesTest, NoScaleSetNoScaleKey) {
    ouvrir();
    ASSERT_NE(toucheBalance(), nullptr);
    EXPECT_FALSE(toucheBalance()->isVisible());
    brancherBalance("w");
    ouvrir();
    EXPECT_TRUE(toucheBalance()->isVisible());
    EXPECT_EQ(toucheBalance()->Caption(), QStringLiteral("Balance"));
}

// The weight is keyed as on the keypad, so the next press takes it as its quantity.
TEST_F(PeripheriquesTest, TheScalesSteadyWeightIsTheNextQuantity) {
    brancherBalance("w-stx");
    balance.repondre(QByteArray(1, 0x02) + "02.500\r");
    ouvrir();
    QTest::mouseClick(toucheBalance(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return afficheur() == QStringLiteral("2.500"); }, 10000));
    presser(0);
    EXPECT_EQ(libelles(),
              QStringList{s("Entrecôte \r\n2,5 kg  x 25,9 €ht (€ht/ kg ) = 64,75 € ht")});
    EXPECT_EQ(caisse->totaldu(), Montant::depuisCentimes(6475 + 356));
}

// Whatever keeps the till from a steady weight is said in the bubble, the display kept.
TEST_F(PeripheriquesTest, NoSteadyWeightLeavesTheDisplayAsItWas) {
    const struct {
        const char* protocole;
        QByteArray reponse;
        const char* message;
    } cas[] = {
        {"w", "?  1.234 kg\r", "Le poids n'est pas stable : pesez de nouveau."},
        {"w-stx", QByteArray(1, 0x02) + "?b\r", "La balance est en surcharge."},
        {"w", "  0.000 kg\r", "La balance indique zéro."},
        {"w", " -0.015 kg\r", "Le poids est négatif : remettez la balance à zéro."},
        {"enq", "", "La balance ne répond pas."},
        {"enq", "1?34\x1e", "La réponse de la balance est illisible."},
    };
    for (const auto& c : cas) {
        brancherBalance(c.protocole, c.reponse.isEmpty());
        balance.repondre(c.reponse);
        ouvrir();
        touche(3);
        const QString avant = afficheur();
        QTest::mouseClick(toucheBalance(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !bulle().isEmpty(); }, 10000)) << c.message;
        EXPECT_EQ(bulle(), s(c.message));
        EXPECT_EQ(afficheur(), avant);
    }
    regler("balance", "port", QStringLiteral("/dev/plixor-aucune-balance"));
    ouvrir();
    QTest::mouseClick(toucheBalance(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bulle().isEmpty(); }, 10000));
    EXPECT_EQ(bulle(), s("La balance est introuvable : vérifiez son port et son protocole."));
    EXPECT_EQ(nombreDeLignes(), 0);
}

// A weight label and a price label, read at a reader's pace, ring up their product,
// whatever the family shown, with the animal code, and the display's digits are undone.
TEST_F(PeripheriquesTest, LabelsReadByTheReaderRingUpTheirProduct) {
    ouvrir(QStringLiteral("Agneau"));
    controle<QLineEdit>(QStringLiteral("CodeBete"))->setText(QStringLiteral("FR9"));
    taper(QString());
    scanner(QStringLiteral("2100007012346"));
    scanner(QStringLiteral("2200008040994"));
    const QStringList lignes = libelles();
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes[0], s("Entrecôte FR9\r\n1,234 kg  x 25,9 €ht (€ht/ kg ) = 31,96 € ht"));
    EXPECT_TRUE(lignes[1].startsWith(s("Côte de boeuf FR9\r\n"))) << lignes[1].toStdString();
    TotauxTVA seconde;
    seconde.ajouter(
        -valeur(QStringLiteral("SELECT prix FROM OPERATIONS ORDER BY id DESC")).toDouble(),
        TauxTVA::depuisCentiemes(1960));
    EXPECT_EQ(seconde.totalTtc(), Montant::depuisCentimes(4099));
    EXPECT_EQ(afficheur(), texteTotal(caisse->totaldu()));
    EXPECT_EQ(contexte.LignesAjoutees.size(), 2);
}

// The same digits typed by a person keep their meaning: a quantity in the display.
TEST_F(PeripheriquesTest, APersonTypingTheSameDigitsTypesAQuantity) {
    ouvrir();
    taper(QString());
    scanner(QStringLiteral("2100007012346"), LecteurCodeBarres::ecartMaxMs + 15);
    EXPECT_EQ(afficheur(), QStringLiteral("2100007012346"));
    EXPECT_EQ(nombreDeLignes(), 0);
}

TEST_F(PeripheriquesTest, RefusedLabelsWriteNothing) {
    const struct {
        const char* code;
        const char* message;
    } cas[] = {
        {"2100007012345", "Code-barres mal lu : passez l'étiquette de nouveau."},
        {"2100099012347", "Aucun produit n'a le code 99 : étiquette refusée."},
        {"4006381333931", "Ce code-barres n'est pas une étiquette de la boutique."},
        {"2300007012340", "Étiquette d'un type inconnu : voyez les réglages des étiquettes."},
    };
    ouvrir();
    taper(QString());
    for (const auto& c : cas) {
        controle<QLineEdit>(QStringLiteral("afficheur"))->setText(QStringLiteral("4"));
        scanner(QLatin1String(c.code));
        EXPECT_EQ(bulle(), s(c.message)) << c.code;
        EXPECT_EQ(afficheur(), QStringLiteral("4")) << c.code;
    }
    EXPECT_EQ(nombreDeLignes(), 0);
    // A prefix set as a weight in the settings is read as one.
    regler("etiquettes", "23", QStringLiteral("poids"));
    scanner(QStringLiteral("2300007012340"));
    EXPECT_EQ(nombreDeLignes(), 1);
}
