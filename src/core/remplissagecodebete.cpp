/*
 * Fills OPERATIONS.codebete in three stages: collect the distinct catalogue names from
 * CONSOMMATIONS, scan the lines in id order keeping the codes codeDuLibelle finds against those
 * names, then update those rows through one prepared statement while feeding each id and code to a
 * SceauRemplissage, whose final text becomes one journal entry.
 */
#include "core/remplissagecodebete.h"

#include "core/codebete.h"
#include "core/journal.h"
#include "core/requeteliee.h"
#include "core/sceaujournal.h"

#include <QList>
#include <QPair>
#include <QSqlQuery>

namespace {

std::optional<QSet<QString>> nomsCatalogue(QSqlDatabase& base, QString& erreur) {
    auto requete = executerRequete(
        base,
        QStringLiteral("SELECT DISTINCT libelle FROM CONSOMMATIONS WHERE libelle IS NOT NULL"), {},
        &erreur);
    if (!requete)
        return std::nullopt;
    QSet<QString> noms;
    while (requete->next())
        noms.insert(nomSurUneLigne(requete->value(0).toString()));
    return noms;
}

} // namespace

Resultat<void> remplirCodesBetes(QSqlDatabase& base) {
    QString erreur;
    const auto noms = nomsCatalogue(base, erreur);
    // When the catalogue cannot be read, the lines are not read and its error is returned.
    auto lignes = noms ? executerRequete(base,
                                         QStringLiteral("SELECT id, libelle FROM OPERATIONS "
                                                        "WHERE libelle IS NOT NULL ORDER BY id"),
                                         {}, &erreur)
                       : std::nullopt;
    if (!lignes)
        return Resultat<void>::echec(erreur);
    QList<QPair<qint64, QString>> codes;
    // dernier ends as the highest id scanned, matched or not, and goes into the seal.
    qint64 dernier = 0;
    while (lignes->next()) {
        dernier = lignes->value(0).toLongLong();
        if (auto code = codeDuLibelle(lignes->value(1).toString(), *noms))
            codes.append({dernier, *code});
    }
    // The read statement is released before the updates run on the same table.
    lignes.reset();
    // With nothing to fill, no update runs and no journal entry is written.
    if (codes.isEmpty())
        return {};
    QSqlQuery ecriture(base);
    if (!ecriture.prepare(QStringLiteral("UPDATE OPERATIONS SET codebete = ? WHERE id = ?")))
        return Resultat<void>::echec(texteErreur(ecriture));
    SceauRemplissage sceau;
    for (const auto& [id, code] : codes) {
        if (!reexecuter(ecriture, {code, id}, erreur))
            return Resultat<void>::echec(erreur);
        sceau.ajouter(id, code);
    }
    const auto entree = journaliser(
        base, Evenement::remplissage, QStringLiteral("OPERATIONS"), QStringLiteral("codebete"),
        texteCanonique(
            sceau.terminer(QStringLiteral("OPERATIONS"), QStringLiteral("codebete"), dernier)));
    if (!entree.reussi())
        return Resultat<void>::echec(entree.erreur);
    return {};
}
