/*
 * Reads a client's open tickets, invoices, payments and ticket lines, and the payment types, into
 * plain structs. Each read goes through executerRequete and returns nothing when that gives no
 * query. The remaining functions turn those structs into what the account lists show: row texts,
 * displayed amounts and row keys. They also compute the unmatched totals and the tape of one
 * ticket. Invoice totals are negated for display, so a stored -26.38 is shown and summed as 26,38.
 */
#include "accounts/comptequeries.h"

#include "core/conversion.h"
#include "core/montant.h"
#include "core/requeteliee.h"
#include "core/shopdatabase.h"
#include "core/totauxtva.h"
#include "core/tva.h"

#include <QSqlQuery>

namespace {

const QString egal = QStringLiteral(" = ");

// Payment dates are stored at midnight: only the date part counts (and reading it as a
// date alone needs no time-zone lookup).
QDate lireDatePaiement(const QString& texte) {
    // "2005-03-16 00:00:00" keeps "2005-03-16", which reads as 16 March 2005. A text that does not
    // parse gives an invalid QDate.
    return QDate::fromString(texte.left(10), Qt::ISODate);
}

// "2005-03-15 10:23:45" shown as "15/03/2005 10:23:45".
QString texteDateHeure(const QString& stockee) {
    // A text of another length than formatDateBase is parsed and then formatted. A text of that
    // length is rearranged by slicing alone, with no parsing.
    if (stockee.size() != formatDateBase.size())
        return lireDateBase(stockee).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // "2005-03-15 10:23:45": mid(8,2) is "15", mid(5,2) is "03", left(4) is "2005", and mid(11) is
    // "10:23:45".
    return stockee.mid(8, 2) + QLatin1Char('/') + stockee.mid(5, 2) + QLatin1Char('/') +
           stockee.left(4) + QLatin1Char(' ') + stockee.mid(11);
}

} // namespace

std::optional<QList<TicketClient>> ticketsOuverts(QSqlDatabase& base, int client) {
    // Only lines with no invoice are read, and each distinct stored date-time becomes one ticket
    // whose amount is the sum of its prices.
    auto requete = executerRequete(base,
                                   QStringLiteral("SELECT date, sum(prix) FROM OPERATIONS "
                                                  "WHERE numeroreservation = ? AND facture IS "
                                                  "NULL GROUP BY date ORDER BY date"),
                                   {client});
    if (!requete)
        return std::nullopt;
    QList<TicketClient> tickets;
    while (requete->next())
        tickets.append({requete->value(0).toString(), requete->value(1).toDouble()});
    return tickets;
}

std::optional<QList<FactureClient>> facturesDuClient(QSqlDatabase& base, int client) {
    auto requete =
        executerRequete(base,
                        QStringLiteral("SELECT FACTURE, TotalTTC, lettrage FROM FACTURES "
                                       "WHERE numeroreservation = ? ORDER BY FACTURE"),
                        {client});
    if (!requete)
        return std::nullopt;
    QList<FactureClient> factures;
    while (requete->next())
        factures.append(
            {requete->value(0).toString(), requete->value(1).toDouble(), requete->value(2)});
    return factures;
}

// Each type is found from the one before by one seek in the index on `type`, instead of
// reading the payments of every client.
std::optional<QStringList> typesDePaiement(QSqlDatabase& base) {
    // The recursion starts at the smallest type and each step takes the smallest type above the
    // last one. Types CB, CHQ and ESP give CB, CHQ, ESP and then NULL, which stops it. The final
    // WHERE drops that NULL, and also drops the single NULL row an empty table gives.
    auto requete = executerRequete(
        base, QStringLiteral("WITH RECURSIVE types(type) AS (SELECT min(type) FROM PAIEMENTS "
                             "UNION ALL SELECT (SELECT min(type) FROM PAIEMENTS WHERE type > "
                             "types.type) FROM types WHERE types.type IS NOT NULL) "
                             "SELECT type FROM types WHERE type IS NOT NULL ORDER BY type"));
    if (!requete)
        return std::nullopt;
    QStringList types;
    while (requete->next())
        types.append(requete->value(0).toString());
    return types;
}

std::optional<QList<PaiementClient>> paiementsDuClient(QSqlDatabase& base, int client) {
    auto requete =
        executerRequete(base,
                        QStringLiteral("SELECT id, type, montant, date, lettrage FROM "
                                       "PAIEMENTS WHERE numeroreservation = ? ORDER BY id"),
                        {client});
    if (!requete)
        return std::nullopt;
    QList<PaiementClient> paiements;
    while (requete->next())
        paiements.append({requete->value(0).toLongLong(), requete->value(1).toString(),
                          requete->value(2).toDouble(),
                          lireDatePaiement(requete->value(3).toString()), requete->value(4)});
    return paiements;
}

std::optional<QList<LigneDeTicket>> lignesDuTicketClient(QSqlDatabase& base, int client,
                                                         const QDateTime& date) {
    auto requete =
        executerRequete(base,
                        QStringLiteral("SELECT prix, libelle, tauxtva FROM OPERATIONS WHERE "
                                       "numeroreservation = ? AND date = ? ORDER BY id"),
                        {client, texteDateBase(date)});
    if (!requete)
        return std::nullopt;
    QList<LigneDeTicket> lignes;
    while (requete->next())
        lignes.append({requete->value(0).toDouble(), requete->value(1).toString(),
                       tauxStocke(requete->value(2))});
    return lignes;
}

QDateTime TicketClient::moment() const {
    // The stored text is parsed only when this is called, never while the list is being filled.
    return lireDateBase(date);
}

QString texteTicket(const TicketClient& ticket) {
    return texteDateHeure(ticket.date) + egal + TexteEuro(ticket.somme);
}

QString texteFacture(const FactureClient& facture) {
    // The stored total is negated: an invoice stored as -26.38 reads "26,38 €" and a credit note
    // stored as 5 reads "-5,00 €".
    return facture.numero + egal + TexteEuro(-facture.totalTtc);
}

Montant montantAffiche(const TicketClient& ticket) {
    return Montant::depuisEuros(ticket.somme);
}

Montant montantAffiche(const FactureClient& facture) {
    return Montant::depuisEuros(-facture.totalTtc);
}

Montant montantAffiche(const PaiementClient& paiement) {
    return Montant::depuisEuros(paiement.montant);
}

QVariant cleLigne(const TicketClient& ticket) {
    return ticket.date;
}

QVariant cleLigne(const FactureClient& facture) {
    return facture.numero;
}

QVariant cleLigne(const PaiementClient& paiement) {
    return paiement.id;
}

QString texteFactureEtat(const FactureClient& facture) {
    // An invoice counts as settled as soon as its lettrage is not null.
    return facture.reglee() ? texteFacture(facture) + QStringLiteral(" -> Réglé")
                            : texteFacture(facture);
}

QString textePaiement(const PaiementClient& paiement) {
    return paiement.type + QStringLiteral(" : ") + TexteEuro(paiement.montant) +
           QStringLiteral(" le ") + paiement.date.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" (") + QString::number(paiement.id) + QLatin1Char(')');
}

Montant totalFacturesNonReglees(const QList<FactureClient>& factures) {
    Montant total;
    // Sums the displayed amounts, so the signs follow the rows. An unmatched invoice of -26.38 and
    // an unmatched credit note of 5 give 26,38 + (-5,00) = 21,38.
    for (const FactureClient& facture : factures)
        if (!facture.reglee())
            total += montantAffiche(facture);
    return total;
}

Montant totalPaiementsNonLettres(const QList<PaiementClient>& paiements) {
    Montant total;
    // Payments already matched are left out of the sum.
    for (const PaiementClient& paiement : paiements)
        if (!paiement.lettre())
            total += montantAffiche(paiement);
    return total;
}

QString texteTotalTtc(Montant total) {
    return total.texte() + QStringLiteral(" ttc");
}

// The totals are those the invoice will bill: each line rounded to the cent, the VAT of
// each rate rounded, then added.
QStringList texteVisueTicket(const QList<LigneDeTicket>& lignes) {
    QStringList textes;
    TotauxTVA totaux;
    // Each line adds its own text and also feeds the per-rate accumulator, so the text rows and
    // the totals come from the same lines.
    for (const LigneDeTicket& ligne : lignes) {
        textes.append(ligne.libelle + egal + TexteNombre(ligne.prix));
        totaux.ajouter(ligne.prix, ligne.taux);
    }
    textes.append(QString(18, QLatin1Char('-')));
    const QList<TotauxTVA::Taux> parTaux = totaux.parTaux();
    // With a single rate the breakdown would only repeat the totals below it, so it is printed
    // only when there are two or more rates.
    if (parTaux.size() > 1)
        for (const TotauxTVA::Taux& taux : parTaux)
            textes.append(QStringLiteral("TVA %1 % sur %2 : %3")
                              .arg(taux.taux.nombre(), taux.ht.texte(), taux.tva.texte()));
    textes.append(QStringLiteral("Total HT : ") + totaux.totalHt().texte());
    textes.append(QStringLiteral("Total TVA : ") + totaux.tva().texte());
    textes.append(QStringLiteral("TOTAL DÛ : ") + totaux.totalTtc().texte());
    return textes;
}
