#pragma once

#include <QString>

// The generated databases the benchmarks run on, built once and kept between runs.

// OPERATIONS lines of the benchmark database: PLIXOR_BENCH_LINES, else one million.
qint64 lignesDuBanc();

// Where generated databases are kept: PLIXOR_BENCH_CACHE, else a folder of the build tree.
QString dossierBases();

// The path of the generated database of `lignes` lines with the default seed, building
// it first when the cache does not hold it (what was built is printed). Empty on
// failure, with the reason in `erreur`.
QString baseReference(qint64 lignes, QString* erreur = nullptr);
