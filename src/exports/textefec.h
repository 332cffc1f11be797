#pragma once

#include "core/montant.h"
#include "exports/ecriturescomptables.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// The text of the accounting entries file: a header line of the eighteen field names,
// then one line per debit or credit, fields separated by a tab, lines ended by CR LF.

// A field's text with no tab, line break or other control character (each becomes a
// blank), outer blanks removed.
QString champFec(const QString& texte);
// A date as AAAAMMJJ; empty for no date.
QString dateFec(const QDate& date);
// An amount with a decimal comma and no thousands separator: "1234,50", "-0,05".
QString montantFec(Montant montant);

// The whole file, in ISO 8859-15, or in UTF-8 when `utf8`.
QByteArray texteFec(const QList<EcritureComptable>& ecritures, bool utf8);
