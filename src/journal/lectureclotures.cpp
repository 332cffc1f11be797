/*
 * Reads closing entries back from the journal as closings with their totals. Both readers share
 * one select whose first parameter is the closing event's name. They also share one parser, which
 * reads an entry's data into records and then into totals.
 */
#include "journal/lectureclotures.h"

#include "core/journal.h"
#include "core/requeteliee.h"

#include <QSqlQuery>

namespace {

const QString colonnes = QStringLiteral("SELECT sequence, moment, nomtable, cle, donnees FROM "
                                        "JOURNAL WHERE evenement = ? ");

std::optional<Cloture> clotureCourante(const QSqlQuery& requete, QString& erreur) {
    // Column 4 is the data. An unreadable text and unreadable totals both make the closing
    // unreadable.
    const auto enregistrements = lireEnregistrements(requete.value(4).toString());
    const auto totaux =
        enregistrements ? lireTotauxCloture(*enregistrements) : std::optional<TotauxCloture>();
    if (!totaux) {
        erreur = QStringLiteral("la clôture de l'entrée n° %1 du journal est illisible")
                     .arg(requete.value(0).toLongLong());
        return std::nullopt;
    }
    return Cloture{requete.value(0).toLongLong(), requete.value(1).toString(),
                   requete.value(2).toString(), requete.value(3).toString(), *totaux};
}

} // namespace

std::optional<QList<Cloture>> lireClotures(QSqlDatabase& base, const QString& genre,
                                           const QString& prefixe, QString& erreur) {
    // A null text would be bound as NULL, which equals nothing: every kind is asked for
    // with an empty text.
    const QString tous = genre.isEmpty() ? QStringLiteral("") : genre;
    auto requete = executerRequete(
        base,
        colonnes + QStringLiteral("AND (? = '' OR nomtable = ?) AND cle LIKE ? ORDER BY sequence"),
        {nomEvenement(Evenement::cloture), tous, tous, prefixe + QLatin1Char('%')}, &erreur);
    if (!requete)
        return std::nullopt;
    QList<Cloture> clotures;
    while (requete->next()) {
        const std::optional<Cloture> cloture = clotureCourante(*requete, erreur);
        // One unreadable closing fails the whole read, and no partial list is returned.
        if (!cloture)
            return std::nullopt;
        clotures.append(*cloture);
    }
    return clotures;
}

std::optional<Cloture> derniereCloture(QSqlDatabase& base, const QString& genre, QString& erreur) {
    auto requete = executerRequete(
        base, colonnes + QStringLiteral("AND nomtable = ? ORDER BY sequence DESC LIMIT 1"),
        {nomEvenement(Evenement::cloture), genre}, &erreur);
    // When there is no row, `erreur` is left as the query left it.
    if (!requete || !requete->next())
        return std::nullopt;
    return clotureCourante(*requete, erreur);
}
