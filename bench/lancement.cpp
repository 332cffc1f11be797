#include "lancement.h"

#include "basereference.h"

#include <cstdio>

// Runs one benchmark on the reference database. The library parses its flags, baseReference
// supplies the database path, and the benchmark is registered with that path bound as its argument
// and run a fixed number of iterations.
int lancerSurBaseReference(int argc, char** argv, const char* programme, const char* nom,
                           void (*banc)(benchmark::State&, const QString&), int iterations) {
    benchmark::Initialize(&argc, argv);
    // Unknown flags left after Initialize end the run with status 1 before any database work.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QString erreur;
    const QString reference = baseReference(lignesDuBanc(), &erreur);
    // An empty path means the reference database could not be obtained; the reason goes to stderr.
    if (reference.isEmpty()) {
        std::fprintf(stderr, "%s : %s\n", programme, qPrintable(erreur));
        return 1;
    }
    benchmark::RegisterBenchmark(nom, banc, reference)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(iterations);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
