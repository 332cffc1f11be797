#pragma once

#include "objectifs.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

// The common run of the benchmark programs that drive the program's windows: offscreen
// platform (its notes on what it cannot do to a window kept quiet), a temporary settings
// folder (never the machine's own), the application object, the benchmark arguments and
// a scratch copy of the reference database. `preparer` completes the copy (at its path)
// and registers the benchmarks; it returns an error text, empty when all is ready. The
// `objectifs` are printed after the runs. Returns the program's exit code.
int executerBancFenetres(int argc, char** argv, const char* programme,
                         const std::vector<Objectif>& objectifs,
                         const std::function<QString(const QString& copie)>& preparer);

// Opens the database file at `chemin` on a connection of its own, lets `ecrire` fill it,
// then closes it. Returns the error text, empty on success.
QString modifierBase(const QString& chemin,
                     const std::function<QString(QSqlDatabase& base)>& ecrire);
