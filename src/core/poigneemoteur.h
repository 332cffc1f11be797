#pragma once

#include <QSqlDatabase>

struct sqlite3;

// The engine's own connection behind `base`; null when `base` has no driver or is not an
// SQLite one.
sqlite3* poigneeMoteur(const QSqlDatabase& base);
