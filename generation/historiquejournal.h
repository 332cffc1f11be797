#pragma once

#include <QSqlDatabase>
#include <QString>

// The generated shop's history written into its journal as the program would have
// written it, entry after entry in the order of the rows' dates: an opening on empty
// tables, then each sale line, invoice (with its lines' stamp), payment and matching.
// Runs inside the generator's transaction; false on failure, `erreur` saying why.
bool journaliserHistorique(QSqlDatabase& base, QString& erreur);
