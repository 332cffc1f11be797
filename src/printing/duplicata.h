#pragma once

#include "core/resultat.h"

#include <QSqlDatabase>
#include <QString>

// An invoice printed or written again after its first issue is a duplicate: each one is
// an entry of the journal, numbered 1, 2, 3... per invoice, written before the document
// is made. Gives back the duplicate's number.
Resultat<int> noterDuplicata(QSqlDatabase& base, const QString& facture);
