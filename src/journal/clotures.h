#pragma once

#include "core/resultat.h"

#include <QDate>
#include <QSqlDatabase>

// Closes every period ended before `aujourdhui` that had activity in the journal and has
// no closing yet: the days first, in date order, then the months, then the years. A day's
// closing adds up its entries; a month's adds up its days' closings and a year's its
// months'; each carries its kind's grand totals, the previous closing's plus its own.
// Each closing is written in a transaction of its own, which first checks that no other
// copy of the program closed the period meanwhile: run twice, it closes once. Gives the
// number of closings written.
Resultat<int> cloturerPeriodesEchues(QSqlDatabase& base, const QDate& aujourdhui);
