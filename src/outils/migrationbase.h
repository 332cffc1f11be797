#pragma once

#include <QSqlDatabase>
#include <QString>

// Copies every row of the shop's SQLite database `source` into `cible`, a PostgreSQL
// database holding the program's tables and nothing else, in one transaction: rows in the
// order they were written, ids and the journal as they are. Before the commit, the row
// count and the sum of the amounts of each table are compared with the source's. Returns
// why nothing was copied, in French; empty once copied.
QString migrerBase(QSqlDatabase& source, QSqlDatabase& cible);
