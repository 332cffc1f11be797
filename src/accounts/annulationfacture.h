#pragma once

#include "core/resultat.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// The text of the line reversing a sale line of text `libelle` ("X", CR LF, "Y = Z"):
// "ANNULATION X", CR LF, "-Y  =  -Z". Only the first "=" of the second line counts, and
// the amount after it loses its outer blanks.
QString texteAnnulation(const QString& libelle);

// "Annuler la facture": one reversing line for each line of invoice `numero`, in the order
// they were written: same client, the opposite price, the reversal text, all dated
// `moment`, with no invoice number. They form an open ticket, to be invoiced as the credit
// note. Written in one transaction, durable when this returns; the cancelled invoice
// itself is not changed. Gives the number of lines written: none for an empty or unknown
// number.
Resultat<int> annulerFacture(QSqlDatabase& base, const QString& numero,
                             const QDateTime& moment = QDateTime::currentDateTime());
