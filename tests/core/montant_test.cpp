#include "core/conversion.h"
#include "core/montant.h"
#include "core/tva.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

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
        {-0.004, 0},
        {0, 0},
        {26.38, 2638},
        {-26.38, -2638},
        {1.055, 106},
        {0.1 + 0.2, 30},
        {1234.5, 123450},
        {1e10 + 0.125, 1000000000013},
        {123456789012.34, 12345678901234},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e20, std::numeric_limits<qint64>::max()},
        {-1e20, -std::numeric_limits<qint64>::max()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Montant::depuisEuros(c.euros).centimes(), c.centimes) << c.euros;
}

// The rule worked out by hand on the amount's 15-digit text, for the cross-check below.
qint64 centimesDuTexte(double euros) {
    const QString texte = QString::number(std::fabs(euros), 'e', 14); // "3.88500000000000e+01"
    const qint64 chiffres = QString(texte.left(1) + texte.mid(2, 14)).toLongLong();
    const int decalage = texte.mid(17).toInt() - 12; // cents = chiffres * 10^decalage
    qint64 centimes = chiffres;
    if (decalage >= 0) {
        for (int k = 0; k < decalage; ++k)
            centimes *= 10;
    } else {
        qint64 diviseur = 1;
        for (int k = 0; k < -decalage && k < 18; ++k)
            diviseur *= 10;
        centimes = -decalage > 18 ? 0 : (chiffres + diviseur / 2) / diviseur;
    }
    return euros < 0 ? -centimes : centimes;
}

// Amounts as the shop makes them (prices to the cent times weights to the 5 g, sums, the
// VAT factor) and amounts a hair off a half cent either way.
TEST(Montant, RoundsAsTheFifteenDigitTextOnManyAmounts) {
    std::mt19937_64 hasard(20240101);
    std::uniform_int_distribution<int> prix(1, 20000), poids(1, 2000),
        centimes(-100000000, 100000000);
    const double ecarts[] = {0,     0.005,  0.00499999999,     0.00500000001,
                             1e-13, -1e-13, 0.0049999999999999};
    for (int i = 0; i < 200000; ++i) {
        const double vente = prix(hasard) / 100.0 * (poids(hasard) * 5 / 1000.0);
        const double bord = centimes(hasard) / 100.0 + ecarts[i % std::size(ecarts)];
        for (const double euros : {vente, -vente, vente * 1.055, bord, -bord})
            ASSERT_EQ(Montant::depuisEuros(euros).centimes(), centimesDuTexte(euros)) << euros;
    }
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
    EXPECT_DOUBLE_EQ(Montant::depuisCentimes(-1055).euros(), -10.55);
}

// Sums beyond the largest amount stop there, as amounts read from text do.
TEST(Montant, SumsStopAtTheLargestAmount) {
    const Montant plusGrand = Montant::depuisEuros(1e300);
    EXPECT_EQ(plusGrand + plusGrand, plusGrand);
    EXPECT_EQ(-plusGrand - plusGrand, -plusGrand);
    EXPECT_EQ(plusGrand - -plusGrand, plusGrand);
    Montant total = plusGrand;
    total += Montant::depuisCentimes(1);
    EXPECT_EQ(total, plusGrand);
    EXPECT_EQ(tauxReduit.ttc(plusGrand), plusGrand);
    EXPECT_EQ(plusGrand + -plusGrand, Montant());
}
