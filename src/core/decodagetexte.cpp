#include "core/decodagetexte.h"

#include <QStringDecoder>

#include <array>

namespace {

// Written out rather than asked of Qt, whose Windows-1252 decoder depends on how it was
// built: every build reads the same bytes the same way.
constexpr std::array<char16_t, 32> windows1252{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString decoderTexte(QByteArrayView octets) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texte = utf8(octets);
    return utf8.hasError() ? texteWindows1252(octets) : texte;
}

QString texteWindows1252(QByteArrayView octets) {
    QString texte;
    texte.reserve(octets.size());
    for (const char octet : octets) {
        const auto code = static_cast<quint8>(octet);
        texte.append(code >= 0x80 && code < 0xA0 ? QChar(windows1252[code - 0x80])
                                                 : QChar(static_cast<char16_t>(code)));
    }
    return texte;
}
