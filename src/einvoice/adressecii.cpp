/*
 * Splits a typed shop address into lines, then either reads it into a PartieCii or compares two
 * addresses. Both functions use the same line splitting, so blank lines and surrounding spaces
 * never count.
 */
#include "einvoice/adressecii.h"

#include <QRegularExpression>

namespace {

QStringList lignes(const QString& texte) {
    // Splits on real line breaks of any platform, and also on a literal backslash followed by n.
    static const QRegularExpression finDeLigne(QStringLiteral("\r\n|\r|\n|\\\\n"));
    QStringList gardees;
    for (const QString& ligne : texte.split(finDeLigne))
        if (!ligne.trimmed().isEmpty())
            gardees.append(ligne.trimmed());
    return gardees;
}

} // namespace

void lireAdresse(const QString& texte, PartieCii& partie) {
    // Only a last line such as "75001 Paris" matches. "Paris 75001", or a four-digit code, leaves
    // every line among the street lines.
    static const QRegularExpression ville(QStringLiteral(R"(^(\d{5})\s+(.+)$)"));
    QStringList parties = lignes(texte);
    if (!parties.isEmpty()) {
        const QRegularExpressionMatch trouve = ville.match(parties.last());
        if (trouve.hasMatch()) {
            partie.codePostal = trouve.captured(1);
            partie.ville = trouve.captured(2);
            parties.removeLast();
        }
    }
    partie.adresse = parties;
}

bool memeAdresse(const QString& a, const QString& b) {
    // Lower-casing happens before splitting, so "12 Rue" and "12 rue " compare equal.
    return lignes(a.toLower()) == lignes(b.toLower());
}
