/*
 * Pins down the text and number helpers with tables of cases. Each row holds an input and the
 * exact expected output, and a failing row is reported with its input. The groups cover search and
 * replace, field splitting, trimming, counting, amount and number formatting, number reading and
 * null or empty mapping. Inputs are written as UTF-8 literals and turned into QString by the local
 * s helper.
 */
#include "core/conversion.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}
} // namespace

// The search ignores case, accented letters included (É matches é). The text produced by a
// replacement is never searched again, so "aXa" with a→aa gives "aaXaa" and does not loop. An
// empty search string leaves the text unchanged.
TEST(Conversion, RemplacerIgnoresCaseAndNeverRescansTheReplacement) {
    struct Cas {
        const char *texte, *cherche, *remplace, *attendu;
    } cas[] = {
        {"1,5", ",", ".", "1.5"},
        {"aXa", "a", "aa", "aaXaa"},
        {"abcab", "AB", "-", "-c-"},
        {"ÉTÉ", "é", "e", "eTe"},
        {"ligne1\r\nligne2", "\r\n", " ", "ligne1 ligne2"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Remplacer(s(c.texte), s(c.cherche), s(c.remplace)), s(c.attendu)) << c.texte;
}

// Fields are counted from 1. An index of 0, a negative index or one past the last field gives an
// empty string. Text without the separator is field 1 on its own. Unlike Remplacer, the separator
// match is case-sensitive ("x" does not split "aXb"). Blanks around a field are kept (" kg ").
TEST(Conversion, ChampN) {
    struct Cas {
        const char *texte, *separateur;
        int n;
        const char* attendu;
    } cas[] = {
        {"a|b|c", "|", 2, "b"},
        {"a|b|c", "|", 3, "c"},
        {"a||c", "|", 2, ""},
        {"a|b", "|", 5, ""},
        {"a|b", "|", 0, ""},
        {"a|b", "|", -1, ""},
        {"abc", "|", 1, "abc"},
        {"abc", "|", 2, ""},
        {"|b", "|", 1, ""},
        {"12,5 €ht | kg | 3", "|", 2, " kg "},
        {"l1\r\nl2", "\r\n", 2, "l2"},
        {"DUPONT[12]", "[", 2, "12]"},
        {"aXb", "x", 2, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ChampN(s(c.texte), s(c.separateur), c.n), s(c.attendu))
            << c.texte << " field " << c.n;
}

// Only spaces are trimmed: a tab or carriage return at either end stays, and an all-space string
// ends up empty.
TEST(Conversion, SansBlancsTakesOffBlanksOnly) {
    EXPECT_EQ(SansBlancs(QStringLiteral("  38,85 € ht ")), QStringLiteral("38,85 € ht"));
    EXPECT_EQ(SansBlancs(QStringLiteral("\t1,5 kg\r")), QStringLiteral("\t1,5 kg\r"));
    EXPECT_EQ(SansBlancs(QStringLiteral("   ")), QString());
    EXPECT_EQ(SansBlancs(QString()), QString());
}

// Matches do not overlap, so "aaaa" holds "aa" twice. Case counts ("Aa" holds "a" once), and an
// empty needle counts 0.
TEST(Conversion, NombreOccurrencesIsExactAndNonOverlapping) {
    EXPECT_EQ(NombreOccurrences(QStringLiteral("aaaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(NombreOccurrences(QStringLiteral("17|16|15|"), QStringLiteral("|")), 3);
    EXPECT_EQ(NombreOccurrences(QStringLiteral("Aa"), QStringLiteral("a")), 1);
    EXPECT_EQ(NombreOccurrences(QStringLiteral("abc"), QString()), 0);
}

// The format uses two decimals, a comma, and a space between thousands, followed by one space and
// the unit even when the unit is empty ("13,19 "). Halves round away from zero on the decimal
// value, so 2.675 gives 2,68 and 999.995 carries to "1 000,00". A negative amount that rounds to
// zero keeps its sign ("-0,00 €"). Past fifteen significant digits the rest become zeros, so
// -1.23456789012345678e25 shows 123456789012346 followed by zeros.
TEST(Conversion, FormatMontant) {
    struct Cas {
        double montant;
        const char *unite, *attendu;
    } cas[] = {
        {1234.5, "€", "1 234,50 €"},
        {0, "€", "0,00 €"},
        {-12.5, "€", "-12,50 €"},
        {13.1875, "", "13,19 "},
        {1000000, "€", "1 000 000,00 €"},
        {-0.001, "€", "-0,00 €"},
        {2.675, "€", "2,68 €"},
        {-2.675, "€", "-2,68 €"},
        {0.005, "€", "0,01 €"},
        {999.995, "€", "1 000,00 €"},
        {40.98675, "€ttc", "40,99 €ttc"},
        {123456789012.34, "€", "123 456 789 012,34 €"},
        {1e20, "€", "100 000 000 000 000 000 000,00 €"},
        {1.5e18, "€", "1 500 000 000 000 000 000,00 €"},
        {-1.23456789012345678e25, "€", "-12 345 678 901 234 600 000 000 000,00 €"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FormatMontant(c.montant, s(c.unite)), s(c.attendu)) << c.montant;
}

// Amounts no shop has, read from a damaged row: all their digits, the first fifteen kept.
TEST(Conversion, FormatMontantOfHugeAmounts) {
    // 1e300 is a 1 followed by exactly one hundred groups of " 000".
    EXPECT_EQ(FormatMontant(1e300, s("€")), s("1") + s(" 000").repeated(100) + s(",00 €"));
    const QString plusGrand = FormatMontant(-std::numeric_limits<double>::max(), s("€"));
    EXPECT_TRUE(plusGrand.startsWith(s("-179 769 313 486 232 000 000"))) << plusGrand.toStdString();
    EXPECT_TRUE(plusGrand.endsWith(s(" 000,00 €")));
    // 1 for the minus sign, plus 309 digits, plus 102 group spaces (309 digits make 103 groups),
    // plus 5 for ",00 €".
    EXPECT_EQ(plusGrand.size(), 1 + 309 + 102 + 5);
}

TEST(Conversion, TexteEuro) {
    EXPECT_EQ(TexteEuro(12.5), s("12,50 €"));
    EXPECT_EQ(TexteEuro(1234), s("1 234,00 €"));
    EXPECT_EQ(TexteEuro(-7), s("-7,00 €"));
}

// A null maps to an empty string and back. A single space is not empty, so it is kept. SiSinon
// treats a null condition as false.
TEST(Conversion, NullAndEmptyMapping) {
    EXPECT_EQ(NulVersVide(QVariant()), QVariant(QString()));
    EXPECT_EQ(NulVersVide(QVariant(QStringLiteral("x"))), QVariant(QStringLiteral("x")));
    EXPECT_TRUE(VideVersNul(QVariant(QString())).isNull());
    EXPECT_TRUE(VideVersNul(QVariant(QStringLiteral(""))).isNull());
    EXPECT_EQ(VideVersNul(QVariant(QStringLiteral(" "))), QVariant(QStringLiteral(" ")));
    EXPECT_EQ(SiSinon(QVariant(), 1, 2), QVariant(2));
    EXPECT_EQ(SiSinon(true, 1, 2), QVariant(1));
    EXPECT_EQ(SiSinon(false, 1, 2), QVariant(2));
}

// LireNombre takes the number at the start of the text. Leading whitespace is skipped, spaces
// among the digits and after a sign are ignored ("1 234.5" → 1234.5, "- 5" → -5), and reading
// stops at the first other character. A comma ends the number, so "12,5" gives 12. E or D marks an
// exponent; a bare trailing "e" is dropped. Text with no number, or an overflow such as 1e999,
// gives 0.
TEST(Conversion, LeadingNumberRule) {
    struct Cas {
        const char* texte;
        double attendu;
    } cas[] = {
        {" 12.50 €", 12.5},  {"-13.19", -13.19}, {"12.50-", 12.5},
        {"17)", 17},         {"abc", 0},         {"", 0},
        {"1 234.5", 1234.5}, {"12,5", 12},       {"\t\n7", 7},
        {"1.5.3", 1.5},      {"2E3", 2000},      {"2D2", 200},
        {"1e", 1},           {"3e-1", 0.3},      {"+4", 4},
        {".5", 0.5},         {"-", 0},           {"12]", 12},
        {"- 5", -5},         {"1e999", 0},
    };
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(LireNombre(s(c.texte)), c.attendu) << c.texte;
    // A comma decimal must first be turned into a point with Remplacer before it reads in full.
    EXPECT_DOUBLE_EQ(
        LireNombre(Remplacer(QStringLiteral("12,5"), QStringLiteral(","), QStringLiteral("."))),
        12.5);
}

// Output uses a comma decimal and no trailing zeros. 0.1 + 0.2 prints as "0,3", so tiny binary
// errors do not show. Negative zero prints "0". 1e-5 stays in fixed form and fifteen-digit
// integers are written in full, while 1e20 switches to "1E+20".
TEST(Conversion, PlainNumberText) {
    struct Cas {
        double nombre;
        const char* attendu;
    } cas[] = {
        {1, "1"},           {0.5, "0,5"},
        {12.5, "12,5"},     {-3, "-3"},
        {0, "0"},           {-0.0, "0"},
        {0.1 + 0.2, "0,3"}, {25.9, "25,9"},
        {1e-5, "0,00001"},  {123456789012345.0, "123456789012345"},
        {1e20, "1E+20"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteNombre(c.nombre), s(c.attendu)) << c.nombre;
}

// Settings numbers use a point as the decimal sign, unlike TexteNombre, and non-negative values
// get a leading blank where a minus would go.
TEST(Conversion, SettingsNumberHasLeadingBlankUnlessNegative) {
    EXPECT_EQ(TexteNombreParametre(7), QStringLiteral(" 7"));
    EXPECT_EQ(TexteNombreParametre(3480), QStringLiteral(" 3480"));
    EXPECT_EQ(TexteNombreParametre(0), QStringLiteral(" 0"));
    EXPECT_EQ(TexteNombreParametre(-2), QStringLiteral("-2"));
    EXPECT_EQ(TexteNombreParametre(1.5), QStringLiteral(" 1.5"));
}
