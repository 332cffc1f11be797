/*
 * Builds the traceability register from OPERATIONS rows. lireRegistre runs up to two queries that
 * share one column list. The first takes the lines with a stored code, filtered to one code when
 * asked, compared through the database dialect's case-insensitive expression. The second runs only
 * when no code is given: it takes the lines with no stored code whose first text line still looks
 * as if it carries one. ligneLue splits each row's stored label into product, quantity and unit.
 */
#include "exports/registretracabilite.h"

#include "core/codebete.h"
#include "core/dialecte.h"
#include "core/requeteliee.h"

namespace {

// ligneLue reads these columns by position 0 to 5, and ajouterLignes reads the label at position
// 2.
const QString colonnes = QStringLiteral(
    "SELECT o.codebete, o.date, o.libelle, o.numeroreservation, "
    "(SELECT nom FROM CLIENTS WHERE numero = o.numeroreservation LIMIT 1), o.facture "
    "FROM OPERATIONS o ");

// "1,5 kg  x 25,9 €ht ..." (or "-1,5 kg  x ..." on a credit note): the quantity and the
// unit before the " x ".
void lireQuantite(const QString& ligne2, LigneRegistre& ligne) {
    // Takes the text before the first " x ", trimmed: "1,5 kg  x 25,9 €ht" gives "1,5 kg", hence
    // quantity "1,5" and unit "kg". With no " x ", left(-1) keeps the whole text. With no blank,
    // the whole text is the quantity and the unit is empty.
    const QString avant = ligne2.left(ligne2.indexOf(QStringLiteral(" x "))).trimmed();
    const qsizetype blanc = avant.indexOf(QLatin1Char(' '));
    ligne.quantite = blanc < 0 ? avant : avant.left(blanc);
    ligne.unite = blanc < 0 ? QString() : avant.mid(blanc + 1).trimmed();
}

LigneRegistre ligneLue(const QSqlQuery& requete) {
    LigneRegistre ligne;
    ligne.code = requete.value(0).toString();
    ligne.moment = requete.value(1).toString();
    const QString libelle = requete.value(2).toString();
    const QString ligne1 = premiereLigne(libelle);
    const QString finCode = QLatin1Char(' ') + ligne.code;
    // The code is cut from the end of the first line only when it follows a blank: "Rôti A12" with
    // code "A12" gives "Rôti". An empty code keeps the whole line.
    ligne.produit = !ligne.code.isEmpty() && ligne1.endsWith(finCode)
                        ? ligne1.left(ligne1.size() - finCode.size())
                        : ligne1;
    // Skips the first line and the two characters after it, taken as its line break. A label with
    // no second line gives an empty quantity and unit.
    lireQuantite(libelle.mid(ligne1.size() + 2), ligne);
    ligne.client = requete.value(3).toInt();
    ligne.nom = requete.value(4).toString();
    ligne.facture = requete.value(5).toString();
    return ligne;
}

// With `illisibles` true, a row is kept only if its first text line porteUnCode. With false, every
// row is kept.
bool ajouterLignes(QSqlDatabase& base, const QString& instruction, const QVariantList& valeurs,
                   bool illisibles, QList<LigneRegistre>& lignes, QString& erreur) {
    auto requete = executerRequete(base, instruction, valeurs, &erreur);
    if (!requete)
        return false;
    while (requete->next())
        if (!illisibles || porteUnCode(premiereLigne(requete->value(2).toString())))
            lignes.append(ligneLue(*requete));
    return true;
}

} // namespace

std::optional<QList<LigneRegistre>> lireRegistre(QSqlDatabase& base, const QDate& debut,
                                                 const QDate& fin, const QString& code,
                                                 QString& erreur) {
    const Dialecte& moteur = dialecte(base);
    // The same half-open range as the invoices: the day after `fin` is excluded, so all of `fin`
    // is included.
    const QVariantList periode{debut.toString(Qt::ISODate), fin.addDays(1).toString(Qt::ISODate)};
    QString avecCode =
        colonnes + QStringLiteral("WHERE o.codebete IS NOT NULL AND o.date >= ? AND o.date < ? ");
    QVariantList valeurs = periode;
    const QString cherche = code.trimmed();
    // The trimmed code is bound as a value. sansCasse wraps both the column and the placeholder,
    // so "a12" finds "A12".
    if (!cherche.isEmpty()) {
        avecCode += QStringLiteral("AND %1 = %2 ")
                        .arg(moteur.sansCasse.arg(QStringLiteral("o.codebete")),
                             moteur.sansCasse.arg(QStringLiteral("?")));
        valeurs.append(cherche);
    }
    // Sorting on the case-folded code keeps codes that differ only in case together.
    avecCode += QStringLiteral("ORDER BY %1, o.date, o.id")
                    .arg(moteur.sansCasse.arg(QStringLiteral("o.codebete")));
    QList<LigneRegistre> lignes;
    if (!ajouterLignes(base, avecCode, valeurs, false, lignes, erreur))
        return std::nullopt;
    // Unread lines cannot be told from lines sold without a code but by their text, which
    // no index searches: they are listed with the whole register, not with one code's.
    if (cherche.isEmpty() &&
        !ajouterLignes(base,
                       colonnes + QStringLiteral("WHERE o.codebete IS NULL AND o.date >= ? AND "
                                                 "o.date < ? ORDER BY o.date, o.id"),
                       periode, true, lignes, erreur))
        return std::nullopt;
    return lignes;
}
