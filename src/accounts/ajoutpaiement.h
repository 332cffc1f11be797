#pragma once

#include "core/resultat.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The failure of "Ajouter Paiement" with a date that does not read, as the user is told.
QString problemeAvecLaDate();

// A payment date as typed, day/month/year with a four-digit year ("16/03/2005", "1/3/2005");
// blanks around it do not matter. Nothing for any other text or a day that does not exist.
std::optional<QDate> lireDatePaiement(const QString& texte);

// A payment amount as typed, with "," or "." for the decimals, read by the leading-number
// rule: "12,5" is 12.5; an empty or unreadable amount is 0.
double lireMontantPaiement(const QString& texte);

// "Ajouter Paiement": records a payment of client `client`, not yet matched, with the type
// as typed (also an empty one). Gives the new payment's id; nothing is written when the date
// does not read (problemeAvecLaDate()) or the row cannot be saved. Durable when this
// returns.
Resultat<qint64> ajouterPaiement(QSqlDatabase& base, int client, const QString& texteDate,
                                 const QString& texteMontant, const QString& type);
