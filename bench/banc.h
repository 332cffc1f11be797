#pragma once

#include "objectifs.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <vector>

// What a benchmark program runs on: no database, the generated reference database itself
// (each benchmark copying it as it needs), or one scratch copy of it for the whole run.
enum class BaseDuBanc { aucune, reference, copie };

// One benchmark program: its set-up registers the measured operations, whose figures the
// objectives read once they have run.
struct Banc {
    const char* programme;
    BaseDuBanc base;
    bool fenetres; // the program drives windows (offscreen unless the platform is set)
    std::vector<Objectif> objectifs;
    // Completes the database at `chemin` (empty without one) and registers the benchmarks;
    // returns an error text, empty when all is ready.
    std::function<QString(const QString& chemin)> preparer;
};

// The common run of every benchmark program: a temporary settings folder (never the
// machine's own), the application object, the benchmark arguments, the database, the
// set-up, then the runs and their figures. Returns the program's exit code.
int executerBanc(int argc, char** argv, const Banc& banc);

// Opens the database file at `chemin` on a connection of its own, lets `travail` use it,
// then closes it. Returns the error text, empty on success.
QString modifierBase(const QString& chemin,
                     const std::function<QString(QSqlDatabase& base)>& travail);
