#pragma once

#include <QSqlDatabase>

// A shop just begun: an open database holding neither a client nor a product. Once
// either exists the shop is under way for good; a shop emptied again of both by hand is
// as a new one. False when the database is not open or cannot be read.
bool boutiqueNeuve(QSqlDatabase& base);
