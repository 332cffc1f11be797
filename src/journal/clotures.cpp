#include "journal/clotures.h"

#include "core/journal.h"
#include "core/requeteliee.h"
#include "core/transactionecriture.h"
#include "journal/activitejour.h"
#include "journal/lectureclotures.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

struct Genre {
    const QString& nom;
    int longueur;           // of the period's text: 10, 7 or 4
    const QString* parties; // the kind of the closings it adds up; none for a day
};

const Genre genres[] = {
    {clotureJour, 10, nullptr},
    {clotureMois, 7, &clotureJour},
    {clotureAnnee, 4, &clotureMois},
};

QString echecCloture(const QString& raison) {
    return QStringLiteral("La clôture n'a pas été écrite : ") + raison;
}

// The periods of this kind with an entry of activity, after the last one closed and before
// the one holding `aujourdhui`. Only the entries written since the last closing of the kind
// are read, so that a start-up of a shop with years of closed days reads almost nothing.
std::optional<QStringList> periodesActives(QSqlDatabase& base, const Genre& genre,
                                           const QDate& aujourdhui, QString& erreur) {
    const std::optional<Cloture> derniere = derniereCloture(base, genre.nom, erreur);
    if (!erreur.isEmpty())
        return std::nullopt;
    const qint64 apres = derniere ? derniere->sequence : 0;
    const QString depuis = derniere ? derniere->periode : QStringLiteral("");
    auto requete = executerRequete(
        base,
        QStringLiteral("SELECT DISTINCT substr(moment, 1, ?) AS periode FROM JOURNAL "
                       "WHERE sequence > ? AND evenement NOT IN (?, ?, ?) "
                       "AND substr(moment, 1, ?) < ? AND substr(moment, 1, ?) > ? "
                       "ORDER BY periode"),
        {genre.longueur, apres, nomEvenement(Evenement::cloture),
         nomEvenement(Evenement::ouverture), nomEvenement(Evenement::remplissage), genre.longueur,
         aujourdhui.toString(Qt::ISODate).left(genre.longueur), genre.longueur, depuis},
        &erreur);
    if (!requete)
        return std::nullopt;
    QStringList periodes;
    while (requete->next())
        periodes.append(requete->value(0).toString());
    return periodes;
}

std::optional<TotauxCloture> totauxPeriode(QSqlDatabase& base, const Genre& genre,
                                           const QString& periode, QString& erreur) {
    if (!genre.parties)
        return totauxJour(base, QDate::fromString(periode, Qt::ISODate), erreur);
    const auto parties = lireClotures(base, *genre.parties, periode + QLatin1Char('-'), erreur);
    if (!parties)
        return std::nullopt;
    TotauxCloture totaux;
    for (const Cloture& partie : *parties)
        totaux += partie.totaux;
    return totaux;
}

// Whether the period is closed already; nothing when the journal cannot be read.
std::optional<bool> dejaCloturee(QSqlDatabase& base, const Genre& genre, const QString& periode,
                                 QString& erreur) {
    const auto clotures = lireClotures(base, genre.nom, periode, erreur);
    if (!clotures)
        return std::nullopt;
    for (const Cloture& cloture : *clotures)
        if (cloture.periode == periode)
            return true;
    return false;
}

// Closes one period in a transaction of its own; false when it was closed already.
Resultat<bool> cloturer(QSqlDatabase& base, const Genre& genre, const QString& periode) {
    using R = Resultat<bool>;
    TransactionEcriture transaction(base);
    if (!transaction.ouverte())
        return R::echec(echecCloture(transaction.erreur()));
    QString erreur;
    const std::optional<bool> close = dejaCloturee(base, genre, periode, erreur);
    if (!close)
        return R::echec(echecCloture(erreur));
    if (*close)
        return {false, QString()};
    std::optional<TotauxCloture> totaux = totauxPeriode(base, genre, periode, erreur);
    const std::optional<Cloture> precedente = derniereCloture(base, genre.nom, erreur);
    if (!totaux || !erreur.isEmpty())
        return R::echec(echecCloture(erreur));
    if (precedente) {
        totaux->grandTotalHt = precedente->totaux.grandTotalHt;
        totaux->grandTotalTtc = precedente->totaux.grandTotalTtc;
    }
    totaux->grandTotalHt += totaux->totalHt();
    totaux->grandTotalTtc += totaux->totalTtc();
    const auto entree =
        journaliser(base, Evenement::cloture, genre.nom, periode,
                    texteCanonique(enregistrementsCloture(genre.nom, periode, *totaux)));
    if (!entree.reussi())
        return R::echec(echecCloture(entree.erreur));
    if (!transaction.valider())
        return R::echec(echecCloture(transaction.erreur()));
    return {true, QString()};
}

} // namespace

Resultat<int> cloturerPeriodesEchues(QSqlDatabase& base, const QDate& aujourdhui) {
    int ecrites = 0;
    for (const Genre& genre : genres) {
        QString erreur;
        const std::optional<QStringList> periodes =
            periodesActives(base, genre, aujourdhui, erreur);
        if (!periodes)
            return Resultat<int>::echec(echecCloture(erreur));
        for (const QString& periode : *periodes) {
            const Resultat<bool> cloture = cloturer(base, genre, periode);
            if (!cloture.reussi())
                return Resultat<int>::echec(cloture.erreur);
            ecrites += cloture.valeur ? 1 : 0;
        }
    }
    return {ecrites, QString()};
}
