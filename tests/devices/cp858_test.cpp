/*
 * Checks the bytes enCp858 writes for each UTF-8 text. Both sides are compared as spaced hex, so a
 * mismatch shows byte by byte. The cases cover accented letters, œ and Œ written as two letters,
 * the typographic apostrophe and thin or no-break spaces turned into plain ones, and '?' for
 * control and unmappable characters.
 */
#include "devices/cp858.h"

#include <gtest/gtest.h>

namespace {

struct Cas {
    const char* texte; // UTF-8
    QByteArray octets;
};

class Cp858Test : public testing::TestWithParam<Cas> {};

} // namespace

TEST_P(Cp858Test, WritesEachCharacterInThePrintersPage) {
    EXPECT_EQ(enCp858(QString::fromUtf8(GetParam().texte)).toHex(' '),
              GetParam().octets.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    Caracteres, Cp858Test,
    testing::Values(Cas{"Prix 12,50 €", QByteArray("Prix 12,50 \xD5")},
                    Cas{"éèêëàâçîïôùûü", QByteArray("\x82\x8A\x88\x89\x85\x83\x87\x8C\x8B\x93\x97"
                                                    "\x96\x81")},
                    Cas{"ÉÈÊÀÇÔ°", QByteArray("\x90\xD4\xD2\xB7\x80\xE2\xF8")},
                    Cas{"Bœuf, ŒUFS", QByteArray("Boeuf, OEUFS")},
                    Cas{"l’agneau 1\u202F234,00\u00A0€", QByteArray("l'agneau 1 234,00 \xD5")},
                    // The dotless i that code page 850 held where 858 holds the euro.
                    Cas{"\u0131", QByteArray("?")},
                    // No printer command slips in with a text.
                    Cas{"a\x1B@b\x1Dz\n", QByteArray("a?@b?z?")},
                    Cas{"漢😀!", QByteArray("?"
                                           "?!")}));
