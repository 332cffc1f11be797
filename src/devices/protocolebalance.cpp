/*
 * Holds the table of the three scale protocols and the readers that turn a complete answer, with
 * its end byte removed, into a Pesee. protocoleBalance finds a table entry by name, and the port
 * reader later calls that entry's lire with the bytes before the end byte. Every reader gives
 * illisible for text it cannot parse rather than guessing a weight. Weights are built from integer
 * digits, so no floating-point rounding reaches the gramme value.
 */
#include "devices/protocolebalance.h"

#include <QRegularExpression>

#include <array>

namespace {

constexpr char nak = 0x15;
constexpr char stx = 0x02;

// "12.345" (kilogrammes, exactly three decimals) in grammes, read from the digits alone
// so that the weight is the one the scale sent, to the gramme.
std::optional<qint64> grammesDuTexte(const QString& kilos) {
    // Example: "12.345" gives 12×1000+345 = 12345 g; "1.5" and "1.5000" fail the
    // exactly-three-decimals rule and give nothing. The expression is static, so it is built once.
    static const QRegularExpression forme(QStringLiteral("^(\\d{1,6})\\.(\\d{3})$"));
    const QRegularExpressionMatch lu = forme.match(kilos);
    if (!lu.hasMatch())
        return std::nullopt;
    return lu.captured(1).toLongLong() * 1000 + lu.captured(2).toLongLong();
}

// A weight with an optional "-" in front: negative is under zero, never a weight.
Pesee peseeSignee(QString texte, std::optional<qint64> (*lireGrandeur)(const QString&)) {
    const bool negatif = texte.startsWith(QLatin1Char('-'));
    if (negatif)
        texte.remove(0, 1);
    const std::optional<qint64> grammes = lireGrandeur(texte.trimmed());
    if (!grammes)
        return {EtatPesee::illisible, 0};
    // "-0.000" reads as a steady zero, not as under zero, because only a weight above zero counts
    // as negative.
    if (negatif && *grammes > 0)
        return {EtatPesee::sousZero, 0};
    return {EtatPesee::stable, *grammes};
}

std::optional<qint64> grammesEntiers(const QString& texte) {
    // At most nine digits, so toLongLong cannot overflow, and an overlong digit run is refused.
    static const QRegularExpression forme(QStringLiteral("^\\d{1,9}$"));
    if (!forme.match(texte).hasMatch())
        return std::nullopt;
    return texte.toLongLong();
}

// The printable text of an answer; empty, and so read as no weight, when a control or
// non-ASCII byte is in it.
QString texteAscii(QByteArrayView octets) {
    // After this check, fromLatin1 sees only printable bytes; the empty result then fails every
    // grandeur reader.
    for (const char octet : octets)
        if (static_cast<unsigned char>(octet) > 0x7E || static_cast<unsigned char>(octet) < 0x20)
            return QString();
    return QString::fromLatin1(octets.data(), octets.size()).trimmed();
}

// The table has static storage, so the pointer protocoleBalance returns stays valid. The first
// entry whose name matches is the one used.
const std::array<ProtocoleBalance, 3> protocoles = {{
    {"enq", QByteArray(1, 0x05), 4800, 8, 'O', 0x1E, lireReponseEnq},
    {"w", QByteArrayLiteral("W"), 9600, 7, 'E', '\r', lireReponseW},
    {"w-stx", QByteArrayLiteral("W"), 9600, 7, 'E', '\r', lireReponseWStx},
}};

} // namespace

const ProtocoleBalance* protocoleBalance(const QString& nom) {
    for (const ProtocoleBalance& protocole : protocoles)
        if (nom.trimmed().compare(QLatin1String(protocole.nom), Qt::CaseInsensitive) == 0)
            return &protocole;
    return nullptr;
}

Pesee lireReponseEnq(QByteArrayView reponse) {
    // Only a NAK standing alone means motion; a NAK among other bytes is a control byte, and
    // texteAscii then makes the answer unreadable.
    if (reponse.size() == 1 && reponse.front() == nak)
        return {EtatPesee::enMouvement, 0};
    return peseeSignee(texteAscii(reponse), grammesEntiers);
}

Pesee lireReponseW(QByteArrayView reponse) {
    QString texte = texteAscii(reponse);
    // The marks are tested after texteAscii has trimmed, so spaces before a "?" or "M" do not hide
    // it.
    if (texte.startsWith(QLatin1Char('?')) || texte.startsWith(QLatin1Char('M')))
        return {EtatPesee::enMouvement, 0};
    if (!texte.endsWith(QStringLiteral("kg"), Qt::CaseInsensitive))
        return {EtatPesee::illisible, 0};
    // Example: "  1.234 kg" is trimmed to "1.234 kg", chopped to "1.234 ", then trimmed to
    // "1.234", which gives a steady 1234 g; "-0.500 kg" gives sousZero.
    texte.chop(2);
    return peseeSignee(texte.trimmed(), grammesDuTexte);
}

Pesee lireReponseWStx(QByteArrayView reponse) {
    if (reponse.size() < 2 || reponse.front() != stx)
        return {EtatPesee::illisible, 0};
    // A status answer must be exactly STX, "?" and one status byte.
    if (reponse[1] == '?') {
        if (reponse.size() != 3)
            return {EtatPesee::illisible, 0};
        const auto etat = static_cast<unsigned char>(reponse[2]);
        // Overload is tested before under zero and motion, so 0x03 gives surcharge. A status with
        // none of the three bits set is unreadable.
        if (etat & 0x02)
            return {EtatPesee::surcharge, 0};
        if (etat & 0x04)
            return {EtatPesee::sousZero, 0};
        if (etat & 0x01)
            return {EtatPesee::enMouvement, 0};
        return {EtatPesee::illisible, 0};
    }
    // Unlike "w", there is no sign and no unit here: a "-" or "kg" makes grammesDuTexte fail,
    // which gives illisible.
    const std::optional<qint64> grammes = grammesDuTexte(texteAscii(reponse.sliced(1)));
    if (!grammes)
        return {EtatPesee::illisible, 0};
    return {EtatPesee::stable, *grammes};
}
