#include "exports/latin9.h"

namespace {

// The eight places where Latin-9 differs from Latin-1: the character each now holds.
constexpr struct {
    char16_t caractere;
    unsigned char octet;
} differences[] = {
    {u'€', 0xA4}, {u'Š', 0xA6}, {u'š', 0xA8}, {u'Ž', 0xB4},
    {u'ž', 0xB8}, {u'Œ', 0xBC}, {u'œ', 0xBD}, {u'Ÿ', 0xBE},
};

char octetLatin9(char16_t caractere) {
    for (const auto& difference : differences) {
        if (difference.caractere == caractere)
            return static_cast<char>(difference.octet);
        if (difference.octet == caractere)
            return '?'; // the Latin-1 character Latin-9 put out of that place
    }
    return caractere <= 0xFF ? static_cast<char>(caractere) : '?';
}

} // namespace

QByteArray enLatin9(const QString& texte) {
    QByteArray octets;
    octets.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar caractere = texte.at(i);
        if (caractere.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate())
            ++i; // one character beyond the set, written once
        octets.append(octetLatin9(caractere.unicode()));
    }
    return octets;
}
