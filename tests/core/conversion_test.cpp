#include "conversion.h"

#include <gtest/gtest.h>

TEST(Conversion, FormatMontant) {
    EXPECT_EQ(FormatMontant(1234.5, QStringLiteral("€")), QStringLiteral("1 234,50 €"));
}
