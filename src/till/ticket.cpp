/*
 * Reads a ticket's lines from OPERATIONS and takes one line back. The removal runs in a single
 * write transaction: it checks that the line is not invoiced, deletes it, and journals the deleted
 * row.
 */
#include "till/ticket.h"

#include "core/journal.h"
#include "core/shopdatabase.h"
#include "core/tablesjournal.h"
#include "core/totauxtva.h"
#include "core/transactionecriture.h"

#include <QSqlQuery>

std::optional<QList<LigneTicket>> lignesDuTicket(QSqlDatabase& base, int client,
                                                 const QDateTime& date) {
    if (!base.isOpen())
        return std::nullopt;
    QSqlQuery requete(base);
    requete.setForwardOnly(true);
    // A ticket is every operation sharing the reservation number and the date written as
    // texteDateBase writes it. Sorting by id gives the order in which the lines were added.
    requete.prepare(QStringLiteral("SELECT id, prix, libelle, tauxtva FROM OPERATIONS "
                                   "WHERE numeroreservation = ? AND date = ? ORDER BY id"));
    requete.addBindValue(client);
    requete.addBindValue(texteDateBase(date));
    if (!requete.exec())
        return std::nullopt;
    QList<LigneTicket> lignes;
    while (requete.next())
        lignes.append({requete.value(0).toLongLong(), requete.value(1).toDouble(),
                       requete.value(2).toString(), tauxStocke(requete.value(3))});
    return lignes;
}

namespace {

bool estFacturee(QSqlDatabase& base, qint64 id) {
    QSqlQuery requete(base);
    requete.prepare(
        QStringLiteral("SELECT 1 FROM OPERATIONS WHERE id = ? AND facture IS NOT NULL"));
    requete.addBindValue(id);
    // A failed query also reads as not invoiced.
    return requete.exec() && requete.next();
}

} // namespace

// The line removed and its journal entry, holding what was removed, in one transaction.
Suppression supprimerOperation(QSqlDatabase& base, qint64 id) {
    TransactionEcriture transaction(base);
    if (!transaction.ouverte())
        return Suppression::echec;
    // Another till on the same file may have invoiced the ticket meanwhile: a stamped line
    // stays, as its invoice counts it.
    QString erreur;
    // Read inside the transaction, so the invoice check and the delete see the same row.
    const auto lignes = lireLignes(base, QStringLiteral("OPERATIONS"),
                                   QStringLiteral("id = ? AND facture IS NULL"), {id}, erreur);
    if (!lignes)
        return Suppression::echec;
    // No row without an invoice stamp means either the line is invoiced or it no longer exists.
    // Only the first case is reported as invoiced.
    if (lignes->isEmpty())
        return estFacturee(base, id) ? Suppression::ligneFacturee : Suppression::echec;
    QSqlQuery requete(base);
    requete.prepare(QStringLiteral("DELETE FROM OPERATIONS WHERE id = ?"));
    requete.addBindValue(id);
    // The delete, the journal entry holding the removed row's canonical text and the commit are
    // all needed. Any failure returns echec before valider is reached.
    if (!requete.exec() ||
        !journaliser(base, Evenement::annulation, QStringLiteral("OPERATIONS"), QString::number(id),
                     texteCanonique(lignes->first()))
             .reussi() ||
        !transaction.valider())
        return Suppression::echec;
    return Suppression::faite;
}
