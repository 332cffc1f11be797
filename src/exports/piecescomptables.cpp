/*
 * Reads a period's invoices, payments and matching dates for the accountant's export through
 * parameterised queries. lirePieces turns the inclusive days into a half-open text range and fills
 * one PiecesPeriode in order: invoices with their per-rate totals, then payments, then the dates
 * of the matchings those documents carry. The dates come last because the matchings to date are
 * collected from both lists. Each step appends to the shared result and stops at the first failed
 * query, leaving its message in `erreur`. An invoice with no per-rate rows falls back to one rate
 * built from its own totals.
 */
#include "exports/piecescomptables.h"

#include "core/journal.h"
#include "core/requeteliee.h"

#include <QSqlQuery>

#include <algorithm>

namespace {

// A stored date-time's day: its first ten characters, yyyy-MM-dd.
QDate jourStocke(const QVariant& valeur) {
    // Only the date part counts: left(10) keeps the yyyy-MM-dd of a yyyy-MM-dd HH:mm:ss value, and
    // a shorter or malformed value gives an invalid QDate.
    return QDate::fromString(valeur.toString().left(10), Qt::ISODate);
}

// The upper bound is the day after `au`, so the queries' `date < ?` still takes every moment of
// `au` itself; with du equal to au the range covers that one whole day.
QVariantList bornes(const QDate& du, const QDate& au) {
    return {du.toString(Qt::ISODate), au.addDays(1).toString(Qt::ISODate)};
}

using TauxParFacture = QHash<QString, QList<TotauxTVA::Taux>>;

// Groups the FACTURES_TVA rows of the period's invoices by invoice number. Each list is in
// ascending rate because the query orders by invoice, then rate. On a failed query the result is
// empty and `erreur` is as executerRequete left it.
std::optional<TauxParFacture> lireTaux(const QSqlDatabase& base, const QVariantList& periode,
                                       QString& erreur) {
    auto requete = executerRequete(
        base,
        QStringLiteral("SELECT t.facture, t.taux, t.totalht, t.tva FROM FACTURES f "
                       "JOIN FACTURES_TVA t ON t.facture = f.FACTURE "
                       "WHERE f.date >= ? AND f.date < ? ORDER BY t.facture, t.taux"),
        periode, &erreur);
    if (!requete)
        return std::nullopt;
    TauxParFacture taux;
    while (requete->next())
        taux[requete->value(0).toString()].append(
            {tauxStocke(requete->value(1)), Montant::depuisEuros(requete->value(2).toDouble()),
             Montant::depuisEuros(requete->value(3).toDouble())});
    return taux;
}

// An invoice written before invoices kept their totals per rate was made at 5,5 %
// only: its own base and VAT are that rate's.
QList<TotauxTVA::Taux> tauxUnique(const QSqlQuery& requete) {
    // Columns 3 and 4 are TotalHT and tva of lireFactures's query, so this is only meaningful on a
    // row of that query.
    return {{tauxStocke(QVariant()), Montant::depuisEuros(requete.value(3).toDouble()),
             Montant::depuisEuros(requete.value(4).toDouble())}};
}

bool lireFactures(const QSqlDatabase& base, const QVariantList& periode, PiecesPeriode& pieces,
                  QString& erreur) {
    // The rates are read first so that each invoice can take its list by number. An invoice absent
    // from the map gets an empty list from value().
    const std::optional<TauxParFacture> taux = lireTaux(base, periode, erreur);
    auto requete = executerRequete(
        base,
        QStringLiteral("SELECT f.FACTURE, f.numeroreservation, f.date, f.TotalHT, f.tva, "
                       "f.lettrage, (SELECT nom FROM CLIENTS WHERE numero = f.numeroreservation "
                       "LIMIT 1) FROM FACTURES f WHERE f.date >= ? AND f.date < ? "
                       "ORDER BY f.date, f.FACTURE"),
        periode, &erreur);
    if (!taux || !requete)
        return false;
    while (requete->next()) {
        // Fields follow FactureLue's order: number, client, name (column 6, the first CLIENTS row
        // with that number), date, rates, matching. A NULL matching reads as an empty string.
        FactureLue facture{requete->value(0).toString(),
                           requete->value(1).toLongLong(),
                           requete->value(6).toString(),
                           jourStocke(requete->value(2)),
                           taux->value(requete->value(0).toString()),
                           requete->value(5).toString()};
        // An empty list means the invoice has no FACTURES_TVA row, so its own base and VAT are
        // used.
        if (facture.parTaux.isEmpty())
            facture.parTaux = tauxUnique(*requete);
        pieces.factures.append(facture);
    }
    return true;
}

bool lirePaiements(const QSqlDatabase& base, const QVariantList& periode, PiecesPeriode& pieces,
                   QString& erreur) {
    auto requete = executerRequete(
        base,
        QStringLiteral("SELECT p.id, p.numeroreservation, p.type, p.date, p.montant, p.lettrage, "
                       "(SELECT nom FROM CLIENTS WHERE numero = p.numeroreservation LIMIT 1) "
                       "FROM PAIEMENTS p WHERE p.date >= ? AND p.date < ? ORDER BY p.date, p.id"),
        periode, &erreur);
    if (!requete)
        return false;
    // Columns are taken out of query order to fit PaiementLu: type is column 2, date column 3, the
    // client's name column 6.
    while (requete->next())
        pieces.paiements.append({requete->value(0).toLongLong(), requete->value(1).toLongLong(),
                                 requete->value(6).toString(), requete->value(2).toString(),
                                 jourStocke(requete->value(3)),
                                 Montant::depuisEuros(requete->value(4).toDouble()),
                                 requete->value(5).toString()});
    return true;
}

// Reads the day of each matching from `instruction` (number, day) where it has none yet.
bool completerDates(const QSqlDatabase& base, const QString& instruction,
                    const QVariantList& valeurs, QHash<QString, QDate>& dates, QString& erreur) {
    // Only keys already in `dates` that are still invalid are filled. An earlier source therefore
    // wins, and matchings not met in the period are ignored.
    auto requete = executerRequete(base, instruction, valeurs, &erreur);
    if (!requete)
        return false;
    while (requete->next()) {
        const auto date = dates.find(requete->value(0).toString());
        if (date != dates.end() && !date->isValid())
            *date = jourStocke(requete->value(1));
    }
    return true;
}

// A matching's date is the day the journal recorded it. Matchings made before the journal
// began have no stored date: theirs is the latest date among the invoices and payments
// they match, the earliest day the matching can have been made.
bool lireDatesLettrage(const QSqlDatabase& base, PiecesPeriode& pieces, QString& erreur) {
    // Every matching key met in the period's documents gets one entry with an invalid date, which
    // marks it as still to be found.
    for (const FactureLue& facture : pieces.factures)
        if (!facture.lettrage.isEmpty())
            pieces.datesLettrage.insert(facture.lettrage, QDate());
    for (const PaiementLu& paiement : pieces.paiements)
        if (!paiement.lettrage.isEmpty())
            pieces.datesLettrage.insert(paiement.lettrage, QDate());
    const auto sansDate = [&pieces] {
        return std::any_of(pieces.datesLettrage.cbegin(), pieces.datesLettrage.cend(),
                           [](const QDate& date) { return !date.isValid(); });
    };
    // No query runs when every key is dated, for instance when no document of the period is
    // matched.
    if (!sansDate())
        return true;
    // First source: the latest journal moment recorded for each key under the matching event.
    if (!completerDates(base,
                        QStringLiteral("SELECT cle, max(moment) FROM JOURNAL WHERE evenement = ? "
                                       "GROUP BY cle"),
                        {nomEvenement(Evenement::lettrage)}, pieces.datesLettrage, erreur))
        return false;
    // The fallback runs only if some key is still undated. It takes the latest date over every
    // invoice and payment with that matching, not only those of the period. A matching that
    // includes a document dated after `au` therefore gets that later date.
    return !sansDate() ||
           completerDates(base,
                          QStringLiteral("SELECT lettrage, max(date) FROM (SELECT lettrage, date "
                                         "FROM FACTURES WHERE lettrage IS NOT NULL UNION ALL "
                                         "SELECT lettrage, date FROM PAIEMENTS WHERE lettrage IS "
                                         "NOT NULL) AS pieces GROUP BY lettrage"),
                          {}, pieces.datesLettrage, erreur);
}

} // namespace

std::optional<PiecesPeriode> lirePieces(const QSqlDatabase& base, const QDate& du, const QDate& au,
                                        QString& erreur) {
    const QVariantList periode = bornes(du, au);
    PiecesPeriode pieces;
    // The order matters: lireDatesLettrage reads the matchings of the invoices and payments the
    // two calls before it appended.
    if (!lireFactures(base, periode, pieces, erreur) ||
        !lirePaiements(base, periode, pieces, erreur) || !lireDatesLettrage(base, pieces, erreur))
        return std::nullopt;
    return pieces;
}
