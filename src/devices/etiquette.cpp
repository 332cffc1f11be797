/*
 * Turns a scanned thirteen-character code into an in-store label (prefix, product code, value) or
 * into the reason it is refused, and gives the till's message for each refusal. The checks run in
 * a fixed order: thirteen digits, then the check digit, then the leading 2, then the prefix's
 * meaning, which is asked of the caller's lookup. A misread code is therefore reported as misread
 * before anything else is judged.
 */
#include "devices/etiquette.h"

#include <algorithm>

namespace {

// The caller must give a position inside a code already known to be all digits; a non-digit would
// give digitValue's -1.
int chiffre(const QString& code, int position) {
    return code[position].digitValue();
}

} // namespace

std::optional<NatureEtiquette> natureEtiquette(const QString& reglage) {
    const QString mot = reglage.trimmed().toLower();
    if (mot == QLatin1String("poids"))
        return NatureEtiquette::poids;
    if (mot == QLatin1String("prix"))
        return NatureEtiquette::prix;
    return std::nullopt;
}

QString messageRefus(RefusEtiquette refus) {
    switch (refus) {
    case RefusEtiquette::cleFausse:
        return QStringLiteral("Code-barres mal lu : passez l'étiquette de nouveau.");
    case RefusEtiquette::horsMagasin:
        return QStringLiteral("Ce code-barres n'est pas une étiquette de la boutique.");
    case RefusEtiquette::prefixeInconnu:
        return QStringLiteral("Étiquette d'un type inconnu : voyez les réglages des étiquettes.");
    }
    return QString();
}

// Digits in odd places from the left count once, in even places three times.
int cleEan13(const QString& code) {
    int somme = 0;
    for (int position = 0; position < 12; ++position)
        somme += chiffre(code, position) * (position % 2 == 0 ? 1 : 3);
    return (10 - somme % 10) % 10;
}

std::variant<Etiquette, RefusEtiquette> lireCodeEtiquette(const QString& code,
                                                          const NatureDuPrefixe& natureDu) {
    // The length is checked first, so cleEan13 never indexes past the end of a short code.
    if (code.size() != 13 || !std::all_of(code.begin(), code.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return RefusEtiquette::cleFausse;
    if (chiffre(code, 12) != cleEan13(code))
        return RefusEtiquette::cleFausse;
    if (code[0] != QLatin1Char('2'))
        return RefusEtiquette::horsMagasin;
    Etiquette etiquette;
    etiquette.prefixe = code.first(2);
    const std::optional<NatureEtiquette> nature = natureDu(etiquette.prefixe);
    if (!nature)
        return RefusEtiquette::prefixeInconnu;
    etiquette.nature = *nature;
    // Example: "2112345001509" gives prefix "21", product 12345 and value 150, since toLongLong
    // drops the leading zeros of "00150".
    etiquette.codeProduit = code.sliced(2, 5).toLongLong();
    etiquette.valeur = code.sliced(7, 5).toLongLong();
    return etiquette;
}
