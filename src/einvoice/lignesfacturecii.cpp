/*
 * Reads an invoice's sale lines from OPERATIONS and derives from them the operation category. For
 * a credit note, it also finds the cancelled invoice through the JOURNAL table.
 */
#include "einvoice/lignesfacturecii.h"

#include "core/requeteliee.h"
#include "core/totauxtva.h"
#include "einvoice/lignecii.h"

std::optional<QList<LigneCii>> lireLignesCii(const QSqlDatabase& base, const QString& numero,
                                             int signe) {
    // Ordered by date and then id, the same order factureAnnulee uses to pick the first line.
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
    QStringList noms;
    for (const LigneCii& ligne : lignes)
        noms.append(ligne.nom);
    // Only the lines' names decide the category.
    return categorieOperation(base, noms, famillesServices);
}

QString factureAnnulee(const QSqlDatabase& base, const QString& avoir) {
    auto premiere = executerRequete(
        base,
        QStringLiteral("SELECT id FROM OPERATIONS WHERE facture = ? ORDER BY date, id LIMIT 1"),
        {avoir});
    if (!premiere || !premiere->next())
        return QString();
    // With a first line id of 42, the pattern is "%OPERATIONS id=42 %". The trailing space keeps
    // an id of 4 from matching an entry that names id=42.
    const QString motif =
        QStringLiteral("%OPERATIONS id=%1 %").arg(premiere->value(0).toLongLong());
    // The first query is released before the journal query runs.
    premiere.reset();
    auto entree = executerRequete(base,
                                  QStringLiteral("SELECT cle FROM JOURNAL WHERE evenement = "
                                                 "'avoir' AND donnees LIKE ? ORDER BY sequence"),
                                  {motif});
    // The earliest matching journal entry by sequence gives the key; no match gives an empty
    // string.
    return entree && entree->next() ? entree->value(0).toString() : QString();
}
