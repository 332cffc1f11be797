#include "till/ticket.h"

#include "core/shopdatabase.h"
#include "core/totauxtva.h"

#include <QSqlQuery>

std::optional<QList<LigneTicket>> lignesDuTicket(QSqlDatabase& base, int client,
                                                 const QDateTime& date) {
    if (!base.isOpen())
        return std::nullopt;
    QSqlQuery requete(base);
    requete.setForwardOnly(true);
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

Suppression supprimerOperation(QSqlDatabase& base, qint64 id) {
    if (!base.isOpen())
        return Suppression::echec;
    // Another till on the same file may have invoiced the ticket meanwhile: a stamped line
    // stays, as its invoice counts it.
    QSqlQuery requete(base);
    requete.prepare(QStringLiteral("DELETE FROM OPERATIONS WHERE id = ? AND facture IS NULL"));
    requete.addBindValue(id);
    if (requete.exec() && requete.numRowsAffected() == 1)
        return Suppression::faite;
    requete.prepare(
        QStringLiteral("SELECT 1 FROM OPERATIONS WHERE id = ? AND facture IS NOT NULL"));
    requete.addBindValue(id);
    return requete.exec() && requete.next() ? Suppression::ligneFacturee : Suppression::echec;
}
