#include "conversion.h"
#include "montant.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <limits>

// Halves go away from zero, judged on the figures as written, not on the nearest binary
// value: 0.005, 2.675 and 1.005 are held a hair below their half cent.
TEST(Montant, RoundsToTheCentAsTheFiguresRead) {
    const struct {
        double euros;
        qint64 centimes;
    } cas[] = {
        {0.005, 1},
        {-0.005, -1},
        {0.0049999, 0},
        {-0.0049999, 0},
        {1.5 * 25.9, 3885}, // 38.849999999999994
        {38.849999999999, 3885},
        {38.845, 3885}, // held as 38.844999999999999
        {-38.845, -3885},
        {2.675, 268},
        {-2.675, -268},
        {1.005, 101},
        {0.125, 13},
        {-0.125, -13},
        {26.375, 2638},
        {999.995, 100000},
        {40.98675, 4099},
        {-0.001, 0},
        {0, 0},
        {123456789012.34, 12345678901234},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e20, std::numeric_limits<qint64>::max()},
        {-1e20, -std::numeric_limits<qint64>::max()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Montant::depuisEuros(c.euros).centimes(), c.centimes) << c.euros;
}

TEST(Montant, TextAsTheScreensShowIt) {
    const struct {
        qint64 centimes;
        QString texte;
    } cas[] = {
        {0, QStringLiteral("0,00 €")},
        {5, QStringLiteral("0,05 €")},
        {-5, QStringLiteral("-0,05 €")},
        {123450, QStringLiteral("1 234,50 €")},
        {-2638, QStringLiteral("-26,38 €")},
        {100000000, QStringLiteral("1 000 000,00 €")},
        {12345678901234, QStringLiteral("123 456 789 012,34 €")},
    };
    for (const auto& c : cas) {
        const Montant montant = Montant::depuisCentimes(c.centimes);
        EXPECT_EQ(montant.texte(), c.texte) << c.centimes;
        EXPECT_EQ(TexteEuro(montant.euros()), montant.texte()) << c.centimes;
        EXPECT_EQ(Montant::depuisEuros(montant.euros()), montant) << c.centimes;
    }
}

// A shown total is the sum of the shown figures: three amounts of half a cent each show
// 0,01 € apiece and add up to 0,03 €.
TEST(Montant, SumsOfShownAmounts) {
    const Montant tiers = Montant::depuisEuros(0.005);
    EXPECT_EQ((tiers + tiers + tiers).texte(), QStringLiteral("0,03 €"));
    Montant total;
    total += Montant::depuisCentimes(2638);
    total += -Montant::depuisCentimes(638);
    EXPECT_EQ(total, Montant::depuisCentimes(2000));
    EXPECT_EQ(total - Montant::depuisCentimes(2000), Montant());
    EXPECT_NE(total, Montant());
    EXPECT_LT(-total, Montant());
    EXPECT_DOUBLE_EQ(total.euros(), 20);
}

TEST(Montant, TheVatFactor) {
    EXPECT_EQ(Montant::depuisEuros(200 * facteurTVA).texte(), QStringLiteral("211,00 €"));
}
