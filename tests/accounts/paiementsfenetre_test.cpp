/*
 * Checks the payments tab of the accounts window: entering payments, ticking unpaid invoices and
 * payments, the red totals and the difference, and when "PAYER_valider" appears and what matching
 * writes. Each test builds on FenetreComptesTest with client 1 "DUPONT" already present. payer
 * types the amount and, if one is given, the date with key events, sets the payment type, and
 * clicks "PAYER_ajouter".
 */
#include "accounts/controleurpaiements.h"
#include "fenetrecomptes.h"
#include "messageboxes.h"

#include <QLineEdit>

namespace {

class PaiementsFenetreTest : public FenetreComptesTest {
protected:
    void SetUp() override {
        FenetreComptesTest::SetUp();
        client(1, "DUPONT");
    }
    // The amount is emptied and then typed so that the field's own key handling runs. The date is
    // replaced only when one is given; otherwise the field keeps the date it shows.
    void payer(const char* montant, const char* type, const char* date = nullptr) {
        auto* champ = w<QLineEdit>("PAYER_montant");
        champ->setText(QString());
        QTest::keyClicks(champ, s(montant));
        if (date) {
            w<QLineEdit>("PAYER_Date")->clear();
            QTest::keyClicks(w<QLineEdit>("PAYER_Date"), s(date));
        }
        // Setting the edit text lets a type that is not yet in the combo's list be entered.
        w<QComboBox>("PAYER_typepaiement")->setEditText(s(type));
        cliquer("PAYER_ajouter");
    }
    // isHidden reports an explicit hide whether or not the window itself is shown.
    bool validerVisible() { return !w("PAYER_valider")->isHidden(); }
    QVariant lettrageFacture() {
        return valeur(QStringLiteral("SELECT lettrage FROM FACTURES WHERE FACTURE = '00000001'"));
    }
};

} // namespace

TEST_F(PaiementsFenetreTest, AtOpeningTheRedLabelsShowZeroAndTheButtonIsHidden) {
    for (const char* nom :
         {"factures_selectionnees", "reglements_selectionnes", "PAYER_difference"})
        EXPECT_EQ(texte(nom), s("0,00 €")) << nom;
    EXPECT_FALSE(validerVisible());
}

TEST_F(PaiementsFenetreTest, AnInvoicePaidInTwoPaymentsIsMatched) {
    facture("00000001", 1, -26.38);
    montrer(1);
    // The amount is accepted with a comma and with a point alike.
    payer("20,00", "CB");
    payer("6.38", "ESP");
    ASSERT_EQ(lignes("reglements").size(), 2);
    EXPECT_TRUE(lignes("reglements")[1].startsWith(s("ESP : 6,38 € le ")));

    cocher("FacturePasPayees", 0);
    EXPECT_EQ(texte("factures_selectionnees"), s("26,38 €"));
    // The difference is the ticked invoices minus the ticked payments: 26.38 - 0 = 26.38.
    EXPECT_EQ(texte("PAYER_difference"), s("26,38 €"));
    EXPECT_FALSE(validerVisible());
    cocher("reglements", 0);
    EXPECT_EQ(texte("reglements_selectionnes"), s("20,00 €"));
    EXPECT_FALSE(validerVisible());
    cocher("reglements", 1);
    // 26.38 - (20.00 + 6.38) = 0, so the button appears.
    EXPECT_EQ(texte("PAYER_difference"), s("0,00 €"));
    EXPECT_TRUE(validerVisible());

    cliquer("PAYER_valider");
    // Matching writes the same code on the invoice and on both payments, then moves the invoice to
    // the paid lists.
    EXPECT_EQ(lettrageFacture().toString(), QStringLiteral("0000000"));
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM PAIEMENTS WHERE lettrage = '0000000'")),
              2);
    EXPECT_EQ(lignes("FacturePasPayees"), QStringList());
    EXPECT_EQ(lignes("reglements"), QStringList());
    EXPECT_EQ(lignes("factureenattente"), QStringList{s("00000001 = 26,38 € -> Réglé")});
    EXPECT_EQ(lignes("facturespayees"), QStringList{s("00000001 = 26,38 €")});
    EXPECT_EQ(texte("factures_selectionnees"), s("0,00 €"));
}

TEST_F(PaiementsFenetreTest, TickThenUntickMatchesNothing) {
    facture("00000001", 1, -26.38);
    montrer(1);
    cocher("FacturePasPayees", 0);
    EXPECT_FALSE(validerVisible());
    cocher("FacturePasPayees", 0);
    EXPECT_EQ(texte("factures_selectionnees"), s("0,00 €"));
    // With nothing ticked, the difference is 0 and the button shows; validating then matches
    // nothing and the invoice stays unpaid.
    EXPECT_TRUE(validerVisible());
    cliquer("PAYER_valider");
    EXPECT_TRUE(lettrageFacture().isNull());
    EXPECT_EQ(lignes("FacturePasPayees").size(), 1);
}

// Only the tick of a row counts, not a change of its text or its selection.
TEST_F(PaiementsFenetreTest, OtherChangesOfARowTickNothing) {
    facture("00000001", 1, -26.38);
    montrer(1);
    // LigneCompte::setText only signals that the row's display text changed; it does not change
    // the text itself.
    liste("FacturePasPayees")->item(0)->setText(QStringLiteral("autre"));
    choisir("FacturePasPayees", 0);
    EXPECT_EQ(texte("factures_selectionnees"), s("0,00 €"));
    EXPECT_TRUE(fenetre.paiements().selection().factures().isEmpty());
}

TEST_F(PaiementsFenetreTest, AnUnreadableDateIsToldAndTheEntryKept) {
    montrer(1);
    MessageBoxes boites;
    payer("12,5", "CB", "abc");
    // A date that cannot be read is reported, nothing is stored, and all three entries are left as
    // typed so that they can be corrected.
    EXPECT_EQ(boites.texts(), QStringList{s("Problème avec la date")});
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM PAIEMENTS")), 0);
    EXPECT_EQ(w<QLineEdit>("PAYER_Date")->text(), QStringLiteral("abc"));
    EXPECT_EQ(w<QLineEdit>("PAYER_montant")->text(), QStringLiteral("12,5"));
    EXPECT_EQ(w<QComboBox>("PAYER_typepaiement")->currentText(), QStringLiteral("CB"));
}

TEST_F(PaiementsFenetreTest, TheDifferenceIsKeptAfterAjouterPaiement) {
    facture("00000001", 1, -26.38);
    montrer(1);
    cocher("FacturePasPayees", 0);
    // Adding a payment clears every tick and both selected totals, but the difference still shows
    // its last value, 26,38 €.
    payer("12,5", "VIREMENT");
    EXPECT_DOUBLE_EQ(valeur(QStringLiteral("SELECT montant FROM PAIEMENTS")).toDouble(), 12.5);
    EXPECT_EQ(texte("PAYER_difference"), s("26,38 €"));
    EXPECT_FALSE(validerVisible());
    EXPECT_EQ(texte("factures_selectionnees"), s("0,00 €"));
    EXPECT_EQ(texte("reglements_selectionnes"), s("0,00 €"));
    EXPECT_EQ(liste("FacturePasPayees")->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w<QLineEdit>("PAYER_montant")->text(), QString());
    // The new type is added to the combo, at index 0.
    EXPECT_EQ(w<QComboBox>("PAYER_typepaiement")->findText(QStringLiteral("VIREMENT")), 0);

    cocher("reglements", 0);
    // Once recomputed, the difference only counts what is ticked now: 0 - 12.50 = -12.50.
    EXPECT_EQ(texte("PAYER_difference"), s("-12,50 €"));
}
