/*
 * Checks the identifier validators against tables of texts and expected verdicts; each case runs
 * one validator and reports its text on a mismatch. Spaces between groups of digits are accepted,
 * while a wrong length, a letter among the digits or a wrong key is refused.
 */
#include "core/identifiants.h"

#include <gtest/gtest.h>

namespace {

struct Cas {
    const char* texte;
    bool valide;
};

// Runs controle on each text, read as UTF-8, and compares its verdict with the expected one.
void verifier(bool (*controle)(const QString&), std::initializer_list<Cas> cas) {
    for (const Cas& c : cas)
        EXPECT_EQ(controle(QString::fromUtf8(c.texte)), c.valide) << c.texte;
}

} // namespace

TEST(Identifiants, SirenByItsLuhnKey) {
    // By Luhn, doubling every second digit from the right, 732829320 gives 0+4+3+9+2+7+2+6+7 = 40,
    // a multiple of 10; ending it in 1 gives 41.
    verifier(sirenValide, {{"732829320", true},
                           {"732 829 320", true},
                           {"732829321", false},
                           {"73282932", false},
                           {"7328293200", false},
                           {"73282932A", false},
                           {"", false}});
}

TEST(Identifiants, SiretByItsLuhnKeyAndLaPostesSumOfDigits) {
    verifier(siretValide, {{"73282932000074", true},
                           {"732 829 320 00074", true},
                           {"73282932000075", false},
                           {"7328293200007", false},
                           // a wrong SIREN inside a key that adds up
                           {"73282932100072", false},
                           // La Poste: Luhn, or a sum of digits that is a multiple of 5
                           {"35600000000048", true},
                           {"35600000000001", true},
                           {"35600000012345", false}});
}

TEST(Identifiants, FrenchVatNumberByItsKeyOverTheSiren) {
    // The keys match (12 + 3 × (SIREN mod 97)) mod 97: 732829320 mod 97 is 43, and 12 + 129 = 141,
    // which leaves 44.
    EXPECT_EQ(tvaIntracomDuSiren(QStringLiteral("732829320")), QStringLiteral("FR44732829320"));
    EXPECT_EQ(tvaIntracomDuSiren(QStringLiteral("404833048")), QStringLiteral("FR83404833048"));
    verifier(tvaIntracomValide, {{"FR44732829320", true},
                                 {"fr 44 732 829 320", true},
                                 {"FR45732829320", false},
                                 {"FR4473282932", false},
                                 {"DE44732829320", false},
                                 {"FR44732829321", false}});
}

TEST(Identifiants, IbanByItsMod97Check) {
    verifier(ibanValide, {{"FR7630006000011234567890189", true},
                          {"FR76 3000 6000 0112 3456 7890 189", true},
                          {"fr7630006000011234567890189", true},
                          {"DE89370400440532013000", true},
                          {"FR7630006000011234567890188", false},
                          {"FR76", false},
                          {"FR76300060000112345678901-9", false}});
}
