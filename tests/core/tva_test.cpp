#include "core/montant.h"
#include "core/tva.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

// An invoice's total including tax, rounded to the cent as the invoice shows it.
TEST(TauxTVA, TotalIncludingTax) {
    const struct {
        qint64 ht;
        qint64 ttc;
    } cas[] = {{-20000, -21100}, {-1000, -1055}, {-100, -106}, {100, 106}, {0, 0}, {-10, -11}};
    for (const auto& c : cas)
        EXPECT_EQ(tauxReduit.ttc(Montant::depuisCentimes(c.ht)).centimes(), c.ttc) << c.ht;
}

TEST(TauxTVA, TextAsInvoicesPrintIt) {
    const struct {
        int centiemes;
        QString texte;
    } cas[] = {{550, QStringLiteral("5,5%")},    {2000, QStringLiteral("20%")},
               {1000, QStringLiteral("10%")},    {210, QStringLiteral("2,1%")},
               {1975, QStringLiteral("19,75%")}, {0, QStringLiteral("0%")}};
    for (const auto& c : cas)
        EXPECT_EQ(TauxTVA::depuisCentiemes(c.centiemes).texte(), c.texte) << c.centiemes;
    EXPECT_EQ(tauxReduit.texte(), QStringLiteral("5,5%"));
}

// The tax is the amount times the rate, a half cent going away from zero, computed on
// whole cents: at 20 % and 5.5 % and 10 %, on every amount from -100,00 to 100,00 €.
TEST(TauxTVA, TaxRoundsTheExactProductHalfAwayFromZero) {
    for (const int centiemes : {550, 1000, 2000, 210}) {
        const TauxTVA taux = TauxTVA::depuisCentiemes(centiemes);
        for (qint64 ht = -10000; ht <= 10000; ++ht) {
            const qint64 produit = ht * centiemes; // tax in ten-thousandths of a cent
            const qint64 attendu = (produit + (produit < 0 ? -5000 : 5000)) / 10000;
            ASSERT_EQ(taux.tva(Montant::depuisCentimes(ht)).centimes(), attendu) << ht;
        }
    }
}

// On the amounts an invoice can hold, the total including tax is the one the unrounded
// product gives once rounded, as it was when it was computed that way.
TEST(TauxTVA, TotalIncludingTaxMatchesTheRoundedProduct) {
    std::mt19937_64 hasard(20240303);
    std::uniform_int_distribution<qint64> centimes(-100000000, 100000000);
    for (int i = 0; i < 200000; ++i) {
        const Montant ht = Montant::depuisCentimes(centimes(hasard));
        ASSERT_EQ(tauxReduit.ttc(ht), Montant::depuisEuros(ht.euros() * 1.055)) << ht.centimes();
    }
}

TEST(TauxTVA, TaxBeyondTheRangeStopsAtTheLargestAmount) {
    constexpr qint64 plus = std::numeric_limits<qint64>::max();
    const TauxTVA cent = TauxTVA::depuisCentiemes(10000);
    EXPECT_EQ(cent.tva(Montant::depuisCentimes(plus)).centimes(), plus);
    EXPECT_EQ(cent.tva(Montant::depuisCentimes(-plus)).centimes(), -plus);
    EXPECT_EQ(TauxTVA::depuisCentiemes(20000).tva(Montant::depuisCentimes(plus)).centimes(), plus);
}
