#pragma once

#include "journal/totauxcloture.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The totals of the journal entries whose moment falls on `jour`, local time: the sale
// lines, the lines cancelled at the till, the invoices, the credit notes and the payments,
// grand totals left at zero. Nothing when the journal cannot be read.
std::optional<TotauxCloture> totauxJour(QSqlDatabase& base, const QDate& jour, QString& erreur);
