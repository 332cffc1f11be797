/*
 * Reads the catalogue table CONSOMMATIONS for the till: the list of family names, and product rows
 * chosen by family or by code, all through produitsOu. Also formats a product's tag and button
 * caption. Each read returns nothing while the base is closed.
 */
#include "till/produits.h"

#include "core/conversion.h"

#include <QCollator>
#include <QLocale>
#include <QSqlQuery>

#include <algorithm>

QStringList familles(QSqlDatabase& base) {
    QStringList noms;
    // A closed base gives an empty list, the same as a catalogue with no families.
    if (!base.isOpen())
        return noms;
    QSqlQuery requete(base);
    // Products without a family cannot be reached through a family button.
    if (!requete.exec(QStringLiteral("SELECT famille FROM CONSOMMATIONS WHERE famille IS NOT "
                                     "NULL GROUP BY famille")))
        return noms;
    while (requete.next())
        noms.append(requete.value(0).toString());
    // French collation sorts accented names beside their plain letters rather than by code point.
    // The stable sort keeps the query's order for names the collator counts as equal.
    QCollator collateur(QLocale(QLocale::French, QLocale::France));
    std::stable_sort(noms.begin(), noms.end(), [&collateur](const QString& a, const QString& b) {
        return collateur.compare(a, b) < 0;
    });
    return noms;
}

namespace {

// The products meeting `condition`, a condition of this file on one bound value, in the
// catalogue's own order; nothing when the query fails.
std::optional<QList<Produit>> produitsOu(QSqlDatabase& base, const char* condition,
                                         const QVariant& valeur) {
    if (!base.isOpen())
        return std::nullopt;
    QSqlQuery requete(base);
    requete.setForwardOnly(true);
    // Only the condition is spliced into the text, and it comes from this file. The value is
    // always bound. Rowid order is the order in which the rows were stored.
    requete.prepare(QStringLiteral("SELECT code, libelle, prix, TauxTVA, mesure FROM "
                                   "CONSOMMATIONS WHERE %1 ORDER BY rowid")
                        .arg(QLatin1String(condition)));
    requete.addBindValue(valeur);
    if (!requete.exec())
        return std::nullopt;
    QList<Produit> produits;
    while (requete.next())
        produits.append({requete.value(0), requete.value(1).toString(), requete.value(2),
                         requete.value(3), requete.value(4)});
    return produits;
}

} // namespace

std::optional<QList<Produit>> produitsDeFamille(QSqlDatabase& base, const QString& famille) {
    return produitsOu(base, "famille = ?", famille);
}

std::optional<Produit> produitDeCode(QSqlDatabase& base, qint64 code) {
    const std::optional<QList<Produit>> produits = produitsOu(base, "code = ?", code);
    // The whole matching list is read, and only the first row, lowest rowid, is kept.
    if (!produits || produits->isEmpty())
        return std::nullopt;
    return produits->first();
}

namespace {

QString texteNombreOuVide(const QVariant& valeur) {
    // Null gives an empty string rather than the text of zero.
    return valeur.isNull() ? QString() : TexteNombre(valeur.toDouble());
}

} // namespace

QString etiquetteProduit(const Produit& produit) {
    const QString separateur = QStringLiteral(" | ");
    // The " €ht" suffix is always present. A product with no price and no unit begins " €ht |  |
    // ".
    return texteNombreOuVide(produit.prix) + QStringLiteral(" €ht") + separateur +
           NulVersVide(produit.mesure).toString() + separateur + texteNombreOuVide(produit.code) +
           separateur + texteNombreOuVide(produit.tauxTva);
}

QString captionProduit(const QString& libelle) {
    QString caption = libelle;
    // Each space becomes a line break, so two spaces in a row leave an empty line.
    return caption.replace(QLatin1Char(' '), QLatin1Char('\n'));
}
