/*
 * Classifies an invoice's sale lines as goods, services or mixed by matching them against the
 * product names of the service families, read from CONSOMMATIONS. Also gives the sentence printed
 * for each category.
 */
#include "printing/categorieoperation.h"

#include "core/codebete.h"
#include "core/requeteliee.h"

namespace {

// The names, on one line and in lower case, of the products of the service families.
QStringList produitsServices(const QSqlDatabase& base, const QStringList& familles) {
    // The whole table is read. Families are compared trimmed and in lower case, so `familles` must
    // already be lower case to match.
    QStringList produits;
    auto requete =
        executerRequete(base, QStringLiteral("SELECT famille, libelle FROM CONSOMMATIONS"));
    while (requete && requete->next()) {
        const QString nom = nomSurUneLigne(requete->value(1).toString()).trimmed().toLower();
        // An empty product name is skipped because it would match empty lines.
        if (familles.contains(requete->value(0).toString().trimmed().toLower()) && !nom.isEmpty())
            produits.append(nom);
    }
    return produits;
}

bool estService(const QString& nom, const QStringList& produits) {
    const QString ligne = nom.trimmed().toLower();
    for (const QString& produit : produits)
        if (ligne == produit || ligne.startsWith(produit + QLatin1Char(' ')))
            return true;
    return false;
}

} // namespace

CategorieOperation categorieOperation(const QSqlDatabase& base, const QStringList& nomsLignes,
                                      const QStringList& famillesServices) {
    // With no service family the database is not queried and every invoice counts as goods.
    if (famillesServices.isEmpty())
        return CategorieOperation::biens;
    const QStringList produits = produitsServices(base, famillesServices);
    qsizetype services = 0;
    for (const QString& nom : nomsLignes)
        services += estService(nom, produits) ? 1 : 0;
    if (services == 0)
        return CategorieOperation::biens;
    // Example: one service out of three lines gives mixte, three out of three gives services, and
    // an empty list of lines gives biens.
    return services == nomsLignes.size() ? CategorieOperation::services : CategorieOperation::mixte;
}

QString texteCategorie(CategorieOperation categorie) {
    switch (categorie) {
    case CategorieOperation::services:
        return QStringLiteral("Opération : prestation de services");
    case CategorieOperation::mixte:
        return QStringLiteral("Opération : livraison de biens et prestation de services");
    case CategorieOperation::biens:
        break;
    }
    // biens, and any value outside the enum, fall through to the goods sentence.
    return QStringLiteral("Opération : livraison de biens");
}
