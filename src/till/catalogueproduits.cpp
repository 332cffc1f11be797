/*
 * Handles single rows of CONSOMMATIONS, found by code, for the product editor, and parses prices
 * and rates as they are typed. lireNombreSaisi is the only parser: lireTauxSaisi narrows it to a
 * percentage, and colonnesEcrites uses it to decide which number columns an update writes. Every
 * query binds its values through placeholders. The UPDATE's assignments and its bound values come
 * from the same column list, in the same order. Failures come back as nothing, false or a reason
 * text.
 */
#include "till/catalogueproduits.h"

#include "core/conversion.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

std::optional<double> lireNombreSaisi(const QString& texte) {
    // Static, so the pattern is built once. Example: " -12,5 " matches; "1e3" and "1 234" do not.
    static const QRegularExpression forme(
        QStringLiteral("^\\s*[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)\\s*$"));
    if (!forme.match(texte).hasMatch())
        return std::nullopt;
    bool lu = false;
    const double nombre =
        Remplacer(texte.trimmed(), QStringLiteral(","), QStringLiteral(".")).toDouble(&lu);
    return lu ? std::optional<double>(nombre) : std::nullopt;
}

std::optional<double> lireTauxSaisi(const QString& texte) {
    const std::optional<double> taux = lireNombreSaisi(texte);
    if (!taux || *taux < 0 || *taux > 100)
        return std::nullopt;
    // Keeps what follows the first "." or ",". Example: "5,55" keeps "55", which is accepted;
    // "5,555" keeps three digits and is refused; "5" keeps nothing.
    const QString decimales =
        texte.trimmed().section(QRegularExpression(QStringLiteral("[.,]")), 1);
    if (decimales.size() > 2)
        return std::nullopt;
    return taux;
}

std::optional<FicheProduit> lireProduit(QSqlDatabase& base, qlonglong code) {
    // With the database closed, no query is attempted.
    if (!base.isOpen())
        return std::nullopt;
    QSqlQuery requete(base);
    requete.prepare(QStringLiteral("SELECT famille, libelle, prix, TauxTVA, mesure FROM "
                                   "CONSOMMATIONS WHERE code = ?"));
    requete.addBindValue(code);
    if (!requete.exec() || !requete.next())
        return std::nullopt;
    return FicheProduit{requete.value(0), requete.value(1), requete.value(2), requete.value(3),
                        requete.value(4)};
}

namespace {

struct Colonne {
    QString nom;
    QVariant valeur;
};

// A typed price or rate: null when empty, nothing when it reads as no number.
std::optional<QVariant> valeurNombre(const QString& texte) {
    if (texte.isEmpty())
        return QVariant();
    if (const auto nombre = lireNombreSaisi(texte))
        return QVariant(*nombre);
    return std::nullopt;
}

// The order of this list is the order of both the SET assignments and the bound values. Example:
// with prix "abc", the UPDATE sets famille, libelle, TauxTVA and mesure, and the price keeps its
// stored value.
QList<Colonne> colonnesEcrites(const SaisieProduit& saisie) {
    QList<Colonne> colonnes{{QStringLiteral("famille"), VideVersNul(saisie.famille)},
                            {QStringLiteral("libelle"), VideVersNul(saisie.libelle)}};
    if (const auto prix = valeurNombre(saisie.prix))
        colonnes.append({QStringLiteral("prix"), *prix});
    if (const auto taux = valeurNombre(saisie.tauxTva))
        colonnes.append({QStringLiteral("TauxTVA"), *taux});
    colonnes.append({QStringLiteral("mesure"), VideVersNul(saisie.mesure)});
    return colonnes;
}

} // namespace

bool enregistrerProduit(QSqlDatabase& base, qlonglong code, const SaisieProduit& saisie) {
    const QList<Colonne> colonnes = colonnesEcrites(saisie);
    QStringList affectations;
    for (const Colonne& colonne : colonnes)
        affectations.append(colonne.nom + QStringLiteral(" = ?"));
    QSqlQuery requete(base);
    // When prepare fails, nothing is bound and false is returned.
    if (!requete.prepare(QStringLiteral("UPDATE CONSOMMATIONS SET ") +
                         affectations.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE code = ?")))
        return false;
    for (const Colonne& colonne : colonnes)
        requete.addBindValue(colonne.valeur);
    // The code is bound last, to match the trailing WHERE placeholder.
    requete.addBindValue(code);
    return requete.exec();
}

QString supprimerProduit(QSqlDatabase& base, qlonglong code) {
    QSqlQuery requete(base);
    requete.prepare(QStringLiteral("DELETE FROM CONSOMMATIONS WHERE code = ?"));
    requete.addBindValue(code);
    if (requete.exec())
        return {};
    const QString raison = requete.lastError().text();
    // A refusal with no text from the driver still gets a reason, because the caller takes empty
    // text to mean success.
    return raison.isEmpty() ? QStringLiteral("base de données indisponible") : raison;
}

std::optional<qlonglong> prochainCodeProduit(QSqlDatabase& base) {
    QSqlQuery requete(base);
    if (!requete.exec(QStringLiteral("SELECT MAX(code) FROM CONSOMMATIONS")) || !requete.next())
        return std::nullopt;
    const QVariant plusHaut = requete.value(0);
    // MAX over an empty table is NULL, which gives 1. When the highest code is 41, this gives 42.
    return plusHaut.isNull() ? 1 : plusHaut.toLongLong() + 1;
}

bool ajouterProduit(QSqlDatabase& base, qlonglong code, const QString& famille) {
    QSqlQuery requete(base);
    requete.prepare(QStringLiteral("INSERT INTO CONSOMMATIONS (code, famille) VALUES (?, ?)"));
    requete.addBindValue(code);
    requete.addBindValue(VideVersNul(famille));
    return requete.exec();
}
