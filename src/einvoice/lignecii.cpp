/*
 * Turns a stored sale line's label and price into a LigneCii. The quantity, unit and unit price
 * are read from the label's second line, and codeUnite maps the till's unit to a UN/ECE code.
 */
#include "einvoice/lignecii.h"

#include "core/conversion.h"

#include <QRegularExpression>
#include <cmath>
#include <map>

namespace {

const QString crlf = QStringLiteral("\r\n");

// The first number of a text ("-1,5 kg" gives -1.5), and what follows it.
std::optional<std::pair<double, QString>> nombreEnTete(const QString& texte) {
    // Accepts a point or a comma as the decimal separator and returns the rest, trimmed, as the
    // second value. "-1,5 kg" gives -1.5 and "kg"; text not starting with a number gives nothing.
    static const QRegularExpression nombre(QStringLiteral(R"(^\s*(-?\d+(?:[.,]\d+)?)\s*(.*?)\s*$)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch trouve = nombre.match(texte);
    if (!trouve.hasMatch())
        return std::nullopt;
    QString chiffres = trouve.captured(1);
    chiffres.replace(QLatin1Char(','), QLatin1Char('.'));
    return std::pair{chiffres.toDouble(), trouve.captured(2)};
}

} // namespace

QString codeUnite(const QString& unite) {
    static const std::map<QString, QString> codes{
        {QStringLiteral("kg"), QStringLiteral("KGM")},
        {QStringLiteral("g"), QStringLiteral("GRM")},
        {QStringLiteral("h"), QStringLiteral("HUR")},
        {QStringLiteral("l"), QStringLiteral("LTR")},
        {QStringLiteral("litre"), QStringLiteral("LTR")},
        {QStringLiteral("piece"), QStringLiteral("H87")},
        {QStringLiteral("pièce"), QStringLiteral("H87")},
        {QStringLiteral("pce"), QStringLiteral("H87")},
    };
    // Case and surrounding blanks are ignored: " KG " gives KGM, and an empty unit gives C62.
    const auto code = codes.find(unite.trimmed().toLower());
    return code == codes.end() ? QStringLiteral("C62") : code->second;
}

LigneCii ligneCii(const QString& libelle, double prix, TauxTVA taux, int signe) {
    LigneCii ligne;
    // The name is the text before the first carriage return, trimmed.
    ligne.nom = libelle.section(QLatin1Char('\r'), 0, 0).trimmed();
    ligne.taux = taux;
    const Montant stocke = Montant::depuisEuros(prix);
    ligne.montant = signe < 0 ? -stocke : stocke;
    const bool negatif = ligne.montant < Montant();
    const Montant absolu = negatif ? -ligne.montant : ligne.montant;
    const QString ligne2 = ChampN(libelle, crlf, 2);
    // In the header's example, the quantity field "1,5 kg  " gives 1.5 with unit KGM, and the
    // price field cut before "(" gives 25.9.
    const auto quantite = nombreEnTete(ChampN(ligne2, QStringLiteral("x"), 1));
    const auto tarif =
        nombreEnTete(ChampN(ligne2, QStringLiteral("x"), 2).section(QLatin1Char('('), 0, 0));
    ligne.unite = codeUnite(quantite ? quantite->second : QString());
    // A missing or zero quantity counts as 1, which also keeps the division below from dividing by
    // zero.
    const double combien = quantite && quantite->first != 0 ? std::abs(quantite->first) : 1;
    // The sign is carried by the quantity alone; the price stays positive.
    ligne.quantite = negatif ? -combien : combien;
    // The price read from the text is used only when it is positive and a quantity was read.
    // Otherwise the amount is divided by the quantity: 38.85 over 1.5 gives 25.90.
    ligne.prixNet = tarif && tarif->first > 0 && quantite
                        ? Montant::depuisEuros(tarif->first)
                        : Montant::depuisEuros(absolu.euros() / combien);
    return ligne;
}
