#include "core/decodagetexte.h"

#include <gtest/gtest.h>

TEST(DecoderTexte, Utf8OrTheWindowsCodePage) {
    EXPECT_EQ(decoderTexte(QByteArray("GET \xc3\xa9t\xc3\xa9.txt")), QStringLiteral("GET été.txt"));
    EXPECT_EQ(decoderTexte(QByteArray("GET \xe9t\xe9.txt")), QStringLiteral("GET été.txt"));
}

// Between 0x80 and 0x9F Windows-1252 has printable signs where Latin-1 has control codes;
// its unused codes (0x81, the update log's status mark) keep their value.
TEST(DecoderTexte, TheWindowsCodePageBetween0x80And0x9F) {
    EXPECT_EQ(decoderTexte(QByteArray("12 \x80 \x9C"
                                      "uf \x85")),
              QStringLiteral("12 € œuf …"));
    EXPECT_EQ(decoderTexte(QByteArray("\x81\x8D\x8F\x90\x9D")),
              QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D"));
    EXPECT_EQ(decoderTexte(QByteArray("\xA0\xFF")), QString::fromUtf16(u"\u00A0\u00FF"));
    EXPECT_EQ(texteWindows1252(QByteArray("\xc3\xa9")), QStringLiteral("Ã©"));
}
