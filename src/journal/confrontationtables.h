#pragma once

#include "journal/etatattendu.h"

#include <QSqlDatabase>

#include <optional>

// Holds each kept table against what the journal says it should hold: a row that differs
// from its last entry, a row with no entry, a row removed without a cancellation entry,
// and the rows from before the journal against its opening seal. The first difference,
// in French; nothing when every table agrees.
std::optional<QString> confronterTables(QSqlDatabase& base, QList<EtatTable>& etats);
