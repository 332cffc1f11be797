#include "core/totauxtva.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TauxTVA taux(int centiemes) {
    return TauxTVA::depuisCentiemes(centiemes);
}

struct Ligne {
    double ht;
    int taux;
};

TotauxTVA totaux(const std::vector<Ligne>& lignes) {
    TotauxTVA t;
    for (const Ligne& ligne : lignes)
        t.ajouter(ligne.ht, taux(ligne.taux));
    return t;
}

} // namespace

// Cases where rounding each rate's VAT and rounding the VAT of the whole differ, and
// where rounding each line differs from rounding the sum of the lines.
TEST(TotauxTVA, EachRateRoundedThenAdded) {
    const struct {
        const char* cas;
        std::vector<Ligne> lignes;
        qint64 ht, tva, ttc;
    } cas[] = {
        {"one rate, whole cents", {{-50, 550}, {-150, 550}}, -20000, -1100, -21100},
        {"two rates each rounded up", {{0.10, 550}, {0.03, 2000}}, 13, 2, 15},
        {"two rates each rounded down", {{0.02, 550}, {0.02, 2000}}, 4, 0, 4},
        {"weighed lines rounded one by one", {{0.333 * 10, 550}, {0.333 * 10, 550}}, 666, 37, 703},
        {"a return against a sale", {{-38.85, 2000}, {10, 550}}, -2885, -722, -3607},
        {"1,5 kg at 25,9", {{1.5 * 25.9, 550}}, 3885, 214, 4099},
        {"zero rate", {{12.34, 0}}, 1234, 0, 1234},
    };
    for (const auto& c : cas) {
        const TotauxTVA t = totaux(c.lignes);
        EXPECT_EQ(t.totalHt().centimes(), c.ht) << c.cas;
        EXPECT_EQ(t.tva().centimes(), c.tva) << c.cas;
        EXPECT_EQ(t.totalTtc().centimes(), c.ttc) << c.cas;
    }
}

TEST(TotauxTVA, RatesInAscendingOrderEachWithItsBaseAndVat) {
    const TotauxTVA t = totaux({{-100, 2000}, {-120, 550}, {-20, 2000}, {-8.5, 1000}});
    const QList<TotauxTVA::Taux> parTaux = t.parTaux();
    ASSERT_EQ(parTaux.size(), 3);
    const struct {
        int taux;
        qint64 ht, tva;
    } attendus[] = {{550, -12000, -660}, {1000, -850, -85}, {2000, -12000, -2400}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(parTaux[i].taux, taux(attendus[i].taux)) << i;
        EXPECT_EQ(parTaux[i].ht.centimes(), attendus[i].ht) << i;
        EXPECT_EQ(parTaux[i].tva.centimes(), attendus[i].tva) << i;
    }
    EXPECT_TRUE(TotauxTVA().parTaux().isEmpty());
    EXPECT_EQ(TotauxTVA().totalTtc(), Montant());
}

// Whole-cent lines at 5.5 % give the totals invoices were given before rates were kept:
// the total including VAT is the total excluding VAT times 1.055, rounded once.
TEST(TotauxTVA, WholeCentsAtTheFormerRateGiveTheFormerTotals) {
    for (qint64 centimes = -100000; centimes <= 100000; centimes += 7) {
        TotauxTVA t;
        t.ajouter(static_cast<double>(centimes) / 100, tauxReduit);
        EXPECT_EQ(t.totalTtc(), Montant::depuisEuros(static_cast<double>(centimes) / 100 * 1.055))
            << centimes;
    }
}

TEST(TauxTVA, FromStoredPercent) {
    EXPECT_EQ(TauxTVA::depuisPourcent(5.5), taux(550));
    EXPECT_EQ(TauxTVA::depuisPourcent(19.6), taux(1960));
    EXPECT_EQ(TauxTVA::depuisPourcent(2.1), taux(210));
    EXPECT_EQ(TauxTVA::depuisPourcent(0), taux(0));
    EXPECT_EQ(TauxTVA::depuisPourcent(100), taux(10000));
    for (const double refuse : {-0.01, 100.01, std::nan(""), 1e300})
        EXPECT_FALSE(TauxTVA::depuisPourcent(refuse)) << refuse;
    EXPECT_DOUBLE_EQ(taux(550).pourcent(), 5.5);
}
