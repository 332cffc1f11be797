/*
 * Checks the rounding of euro doubles to cents, the tax-included total of a pre-tax amount, and
 * the amounts' texts. The doubles 2.675 and 1.005 sit slightly below their decimal values, yet
 * they are expected to round up, as printed; NaN gives 0.
 */
#include "montantcompte.h"

#include <gtest/gtest.h>

#include <limits>

TEST(MontantCompte, CentsAreThoseTheAmountShows) {
    const struct {
        double euros;
        Centimes centimes;
    } cas[] = {
        {0, 0},
        {26.38, 2638},
        {-26.38, -2638},
        {2.675, 268},
        {-2.675, -268},
        {1.005, 101},
        {1.055, 106},
        {-0.005, -1},
        {-0.004, 0},
        {0.1 + 0.2, 30},
        {1234.5, 123450},
        {1e10 + 0.125, 1000000000013},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(versCentimes(c.euros), c.centimes) << c.euros;
}

TEST(MontantCompte, TotalIncludingTaxRoundsAsTheInvoiceShowsIt) {
    const struct {
        Centimes ht;
        Centimes ttc;
    } cas[] = {{-20000, -21100}, {-1000, -1055}, {-100, -106}, {100, 106}, {0, 0}, {-10, -11}};
    for (const auto& c : cas)
        EXPECT_EQ(ttcDe(c.ht), c.ttc) << c.ht;
}

TEST(MontantCompte, Texts) {
    EXPECT_EQ(texteCentimes(123450), QString::fromUtf8("1 234,50 €"));
    EXPECT_EQ(texteCentimes(-2638), QString::fromUtf8("-26,38 €"));
    EXPECT_EQ(texteCentimes(0), QString::fromUtf8("0,00 €"));
    EXPECT_DOUBLE_EQ(versEuros(-1055), -10.55);
}
