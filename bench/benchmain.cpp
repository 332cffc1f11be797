// plixor_bench: builds (or finds in its cache) the generated shop database, then runs
// the benchmarks on copies of it. PLIXOR_BENCH_LINES sets its size.

#include "basereference.h"
#include "bench_operations.h"

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const qint64 lignes = lignesDuBanc();
    QString erreur;
    const QString reference = baseReference(lignes, &erreur);
    if (reference.isEmpty()) {
        std::fprintf(stderr, "plixor_bench : base de %lld lignes impossible : %s\n", lignes,
                     qPrintable(erreur));
        return 1;
    }
    executerAvecObjectifs(enregistrerBancsOperations(reference, lignes));
    benchmark::Shutdown();
    return 0;
}
