#include "einvoice/lignesfacturecii.h"

#include "core/requeteliee.h"
#include "core/totauxtva.h"
#include "einvoice/lignecii.h"

namespace {

// A product name as the till's button shows it on one line.
QString nomSurUneLigne(QString nom) {
    nom.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    nom.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return nom.trimmed().toLower();
}

QStringList produitsServices(const QSqlDatabase& base, const QStringList& familles) {
    QStringList produits;
    auto requete =
        executerRequete(base, QStringLiteral("SELECT famille, libelle FROM CONSOMMATIONS"));
    while (requete && requete->next())
        if (familles.contains(requete->value(0).toString().trimmed().toLower()) &&
            !requete->value(1).toString().trimmed().isEmpty())
            produits.append(nomSurUneLigne(requete->value(1).toString()));
    return produits;
}

bool estService(const QString& nom, const QStringList& produits) {
    const QString ligne = nom.toLower();
    for (const QString& produit : produits)
        if (ligne == produit || ligne.startsWith(produit + QLatin1Char(' ')))
            return true;
    return false;
}

} // namespace

std::optional<QList<LigneCii>> lireLignesCii(const QSqlDatabase& base, const QString& numero,
                                             int signe) {
    auto requete = executerRequete(base,
                                   QStringLiteral("SELECT libelle, prix, tauxtva FROM OPERATIONS "
                                                  "WHERE facture = ? ORDER BY date, id"),
                                   {numero});
    if (!requete)
        return std::nullopt;
    QList<LigneCii> lignes;
    while (requete->next())
        lignes.append(ligneCii(requete->value(0).toString(), requete->value(1).toDouble(),
                               tauxStocke(requete->value(2)), signe));
    return lignes;
}

CategorieOperation categorieOperation(const QSqlDatabase& base, const QList<LigneCii>& lignes,
                                      const QStringList& famillesServices) {
    if (famillesServices.isEmpty())
        return CategorieOperation::biens;
    const QStringList produits = produitsServices(base, famillesServices);
    int services = 0;
    for (const LigneCii& ligne : lignes)
        services += estService(ligne.nom, produits) ? 1 : 0;
    if (services == 0)
        return CategorieOperation::biens;
    return services == lignes.size() ? CategorieOperation::services : CategorieOperation::mixte;
}

QString factureAnnulee(const QSqlDatabase& base, const QString& avoir) {
    auto premiere = executerRequete(
        base,
        QStringLiteral("SELECT id FROM OPERATIONS WHERE facture = ? ORDER BY date, id LIMIT 1"),
        {avoir});
    if (!premiere || !premiere->next())
        return QString();
    const QString motif =
        QStringLiteral("%OPERATIONS id=%1 %").arg(premiere->value(0).toLongLong());
    premiere.reset();
    auto entree = executerRequete(base,
                                  QStringLiteral("SELECT cle FROM JOURNAL WHERE evenement = "
                                                 "'avoir' AND donnees LIKE ? ORDER BY sequence"),
                                  {motif});
    return entree && entree->next() ? entree->value(0).toString() : QString();
}
