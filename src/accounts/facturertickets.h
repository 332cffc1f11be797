#pragma once

#include "core/montant.h"
#include "core/resultat.h"
#include "core/totauxtva.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What "FACTURER" wrote: the invoice's number, its totals and its totals per VAT rate. An
// invoice of sales has negative totals, the credit note of a reversing ticket positive ones.
struct FactureEcrite {
    QString numero;
    Montant totalHt;
    Montant totalTtc;
    QList<TotauxTVA::Taux> parTaux;
    Montant tva() const { return totalTtc - totalHt; }
};

// The failure of "FACTURER" with no ticket chosen, as the user is told.
QString aucunTicketAFacturer();

// An invoice number as stored: eight digits with leading zeros, "00000042".
QString texteNumeroFacture(qint64 numero);

// "FACTURER": the open tickets of client `client` dated `tickets` become one invoice dated
// `moment`, numbered one more than the highest number in FACTURES. Its totals are those of
// its lines per VAT rate (TotauxTVA: each line rounded to the cent as the invoice prints
// it, each rate's VAT rounded), one row of FACTURES_TVA per rate. The number is stamped on
// every line of those tickets of this client only.
//
// The number, the stamps, the invoice row and its rows per rate are written in one transaction,
// durable when this returns: on any failure nothing is written and no number is used up. Another
// copy of the program invoicing on the same file waits for this one; should a number be taken all
// the same, the next one is used. An empty `tickets` writes nothing and fails with
// aucunTicketAFacturer(); a ticket that is no longer open fails the whole invoice.
Resultat<FactureEcrite> facturerTickets(QSqlDatabase& base, int client,
                                        const QList<QDateTime>& tickets,
                                        const QDateTime& moment = QDateTime::currentDateTime());
// The same with the tickets given by their stored date-times ("2005-03-15 10:23:45"), as
// the lists keep them.
Resultat<FactureEcrite> facturerTickets(QSqlDatabase& base, int client, const QStringList& tickets,
                                        const QDateTime& moment = QDateTime::currentDateTime());
