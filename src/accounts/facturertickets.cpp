/*
 * Turns a client's open tickets into one numbered invoice inside a single write transaction. The
 * tickets are reduced to distinct date-times, and their open lines are summed per VAT rate. The
 * invoice row is then inserted under the next free number, followed by one row per rate, the
 * number stamped on every line, and a journal entry. Each step reports failure through an error
 * text, and facturerTickets returns at the first one without calling valider. The number is chosen
 * inside the same transaction that writes the stamps.
 */
#include "accounts/facturertickets.h"

#include "accounts/numerosuivant.h"
#include "core/dialecte.h"
#include "core/journal.h"
#include "core/requeteliee.h"
#include "core/shopdatabase.h"
#include "core/tablesjournal.h"
#include "core/transactionecriture.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// Numbers already taken that a conflict may skip before giving up.
constexpr int essaisNumero = 100;

// Puts the user-facing sentence in front of a step's error text; every failure after the
// empty-list check goes through it.
QString echecFacture(const QString& raison) {
    return QStringLiteral("La facture n'a pas été enregistrée : ") + raison;
}

// The tickets, each once, in the order given.
QStringList datesDistinctes(const QStringList& tickets) {
    // For example, A, B, A gives A, B. Without this, a repeated ticket would have its lines summed
    // twice, because they are still open during the totals pass.
    QStringList dates;
    QSet<QString> vues;
    for (const QString& date : tickets)
        if (!vues.contains(date)) {
            vues.insert(date);
            dates.append(date);
        }
    return dates;
}

// The open lines of the tickets, per VAT rate; fails when a ticket is no longer open.
std::optional<TotauxTVA> totauxDesTickets(QSqlDatabase& base, int client, const QStringList& dates,
                                          QString& erreur) {
    // Prepared once and re-executed for each date.
    QSqlQuery requete(base);
    requete.setForwardOnly(true);
    if (!requete.prepare(
            QStringLiteral("SELECT prix, tauxtva FROM OPERATIONS WHERE "
                           "numeroreservation = ? AND date = ? AND facture IS NULL"))) {
        erreur = texteErreur(requete);
        return std::nullopt;
    }
    TotauxTVA totaux;
    for (const QString& date : dates) {
        if (!reexecuter(requete, {client, date}, erreur))
            return std::nullopt;
        bool ouvert = false;
        // ouvert is set by the increment, which runs only after a row has been read, so it is true
        // exactly when the ticket had at least one open line.
        for (; requete.next(); ouvert = true)
            totaux.ajouter(requete.value(0).toDouble(), tauxStocke(requete.value(1)));
        // A date with no open line fails the whole invoice rather than being skipped.
        if (!ouvert) {
            erreur = QStringLiteral("le ticket du %1 n'est plus en attente de facture.")
                         .arg(lireDateBase(date).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
            return std::nullopt;
        }
    }
    return totaux;
}

// One more than the highest stored number, read by the leading-number rule; 1 when
// there is none.
std::optional<qint64> prochainNumero(QSqlDatabase& base, QString& erreur) {
    // The maximum is taken over the stored text numbers; numeroSuivant turns it into the next
    // integer.
    auto requete =
        executerRequete(base, QStringLiteral("SELECT max(FACTURE) FROM FACTURES"), {}, &erreur);
    // A failed query, or one that yields no row, gives no number; the error text is set by
    // executerRequete.
    if (!requete || !requete->next())
        return std::nullopt;
    return numeroSuivant(requete->value(0).toString());
}

bool numeroPris(QSqlDatabase& base, const QString& numero) {
    auto requete =
        executerRequete(base, QStringLiteral("SELECT 1 FROM FACTURES WHERE FACTURE = ?"), {numero});
    // A failed lookup counts as free, so the insert is tried and reports any problem itself.
    return requete && requete->next();
}

// Writes the invoice row under the next free number, which it returns.
std::optional<QString> inscrireFacture(QSqlDatabase& base, int client, const QDateTime& moment,
                                       const FactureEcrite& facture, QString& erreur) {
    const std::optional<qint64> premier = prochainNumero(base, erreur);
    if (!premier)
        return std::nullopt;
    QSqlQuery insertion(base);
    if (!insertion.prepare(QStringLiteral("INSERT INTO FACTURES (FACTURE, numeroreservation, "
                                          "date, TotalHT, TotalTTC, tva) "
                                          "VALUES (?, ?, ?, ?, ?, ?)"))) {
        erreur = texteErreur(insertion);
        return std::nullopt;
    }
    // A number taken is looked for before the insert rather than learnt from its failure,
    // which would end the whole transaction on PostgreSQL; the write lock keeps it free.
    for (qint64 numero = *premier; numero < *premier + essaisNumero; ++numero) {
        // For example, 42 becomes "00000042".
        const QString texte = texteNumeroFacture(numero);
        if (numeroPris(base, texte))
            continue;
        if (!reexecuter(insertion,
                        {texte, client, texteDateBase(moment), facture.totalHt.euros(),
                         facture.totalTtc.euros(), facture.tva().euros()},
                        erreur))
            return std::nullopt;
        return texte;
    }
    return std::nullopt;
}

// Uses facture.numero, so it must run after the number has been assigned.
bool inscrireTotauxParTaux(QSqlDatabase& base, const FactureEcrite& facture, QString& erreur) {
    QSqlQuery insertion(base);
    if (!insertion.prepare(QStringLiteral(
            "INSERT INTO FACTURES_TVA (facture, taux, totalht, tva) VALUES (?, ?, ?, ?)"))) {
        erreur = texteErreur(insertion);
        return false;
    }
    for (const TotauxTVA::Taux& taux : facture.parTaux)
        if (!reexecuter(insertion,
                        {facture.numero, taux.taux.pourcent(), taux.ht.euros(), taux.tva.euros()},
                        erreur))
            return false;
    return true;
}

// The engine is kept off the index of open lines, which the update empties (on SQLite, by
// a unary plus): it finds each ticket's lines by client and date-time, an index the update
// leaves alone.
bool tamponnerTickets(QSqlDatabase& base, int client, const QStringList& dates,
                      const QString& numero, QString& erreur) {
    QSqlQuery requete(base);
    if (!requete.prepare(QStringLiteral("UPDATE OPERATIONS SET facture = ? WHERE "
                                        "numeroreservation = ? AND date = ? AND %1 IS NULL")
                             .arg(dialecte(base).horsIndex.arg(QStringLiteral("facture"))))) {
        erreur = texteErreur(requete);
        return false;
    }
    for (const QString& date : dates)
        if (!reexecuter(requete, {numero, client, date}, erreur))
            return false;
    return true;
}

// The invoice's entry: its row, its rows per rate, and the stamp on each of its lines.
bool journaliserFacture(QSqlDatabase& base, const QString& numero, QString& erreur) {
    // All three reads run before any check; a failure in any of them stops the entry.
    const auto facture = lireLignes(base, QStringLiteral("FACTURES"), QStringLiteral("FACTURE = ?"),
                                    {numero}, erreur);
    const auto parTaux = lireLignes(base, QStringLiteral("FACTURES_TVA"),
                                    QStringLiteral("facture = ?"), {numero}, erreur);
    auto lignes = executerRequete(
        base, QStringLiteral("SELECT id FROM OPERATIONS WHERE facture = ? ORDER BY id"), {numero},
        &erreur);
    if (!facture || !parTaux || !lignes)
        return false;
    // The entry's data, in order: the invoice row, its rate rows, then one id/number pair per
    // stamped line. Lines are ordered by id, so the same data always gives the same canonical
    // text.
    QList<Enregistrement> donnees = *facture + *parTaux;
    while (lignes->next())
        donnees.append(
            {QStringLiteral("OPERATIONS"),
             {{QStringLiteral("id"), lignes->value(0)}, {QStringLiteral("facture"), numero}}});
    // Recorded as a facture event keyed by the invoice number, inside the same transaction as the
    // rows it describes.
    const auto entree = journaliser(base, Evenement::facture, QStringLiteral("FACTURES"), numero,
                                    texteCanonique(donnees));
    erreur = entree.erreur;
    return entree.reussi();
}

} // namespace

QString aucunTicketAFacturer() {
    return QStringLiteral("Aucun ticket à facturer");
}

QString texteNumeroFacture(qint64 numero) {
    // Pads to eight digits with zeros. Larger numbers are written in full.
    return QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
}

Resultat<FactureEcrite> facturerTickets(QSqlDatabase& base, int client,
                                        const QList<QDateTime>& tickets, const QDateTime& moment) {
    // Converts each date-time to its stored text form and delegates, so both overloads follow one
    // path.
    QStringList dates;
    for (const QDateTime& ticket : tickets)
        dates.append(texteDateBase(ticket));
    return facturerTickets(base, client, dates, moment);
}

Resultat<FactureEcrite> facturerTickets(QSqlDatabase& base, int client, const QStringList& tickets,
                                        const QDateTime& moment) {
    using R = Resultat<FactureEcrite>;
    const QStringList dates = datesDistinctes(tickets);
    // Checked before the transaction opens, so an empty choice writes nothing.
    if (dates.isEmpty())
        return R::echec(aucunTicketAFacturer());
    TransactionEcriture transaction(base);
    if (!transaction.ouverte())
        return R::echec(echecFacture(transaction.erreur()));
    QString erreur;
    const std::optional<TotauxTVA> totaux = totauxDesTickets(base, client, dates, erreur);
    if (!totaux)
        return R::echec(echecFacture(erreur));
    // The number stays empty until the row is inserted, because it is only found then.
    FactureEcrite facture{QString(), totaux->totalHt(), totaux->totalTtc(), totaux->parTaux()};
    const std::optional<QString> numero = inscrireFacture(base, client, moment, facture, erreur);
    if (!numero)
        return R::echec(echecFacture(erreur));
    // Set before the rate rows, stamps and journal entry, which all key on it.
    facture.numero = *numero;
    if (!inscrireTotauxParTaux(base, facture, erreur) ||
        !tamponnerTickets(base, client, dates, facture.numero, erreur) ||
        !journaliserFacture(base, facture.numero, erreur))
        return R::echec(echecFacture(erreur));
    // Only this call makes the writes durable; every earlier return leaves them uncommitted.
    if (!transaction.valider())
        return R::echec(echecFacture(transaction.erreur()));
    return {facture, QString()};
}
