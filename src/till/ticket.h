#pragma once

#include "core/tva.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// One stored line of a ticket.
struct LigneTicket {
    qint64 id = 0;
    double prix = 0;
    QString libelle;
    TauxTVA taux = tauxReduit; // a line stored without its rate counts at 5.5 %
};

// The lines of one ticket (client and date-time), oldest first; nothing on failure.
std::optional<QList<LigneTicket>> lignesDuTicket(QSqlDatabase& base, int client,
                                                 const QDateTime& date);

// Deletes one stored line by its id, unless it is invoiced.
enum class Suppression { faite, ligneFacturee, echec };
Suppression supprimerOperation(QSqlDatabase& base, qint64 id);
