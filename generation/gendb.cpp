// plixor_gendb: writes a generated shop database.
//   plixor_gendb <database file> <OPERATIONS lines> [seed]

#include "generation/generateurbase.h"

#include <QString>

#include <cstdio>

namespace {

int usage() {
    std::fprintf(stderr, "usage : plixor_gendb <fichier base> <nombre de lignes> [graine]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4)
        return usage();
    const QString chemin = QString::fromLocal8Bit(argv[1]);
    ReglagesGeneration reglages;
    bool ok = false;
    // The line count must parse as a whole number of at least one. Anything else, including zero
    // or a negative count, prints the usage.
    reglages.lignes = QString::fromLocal8Bit(argv[2]).toLongLong(&ok);
    if (!ok || reglages.lignes < 1)
        return usage();
    if (argc == 4) {
        // Without a third argument the seed stays at graineParDefaut. The seed used is printed
        // next to the path, so a run can be repeated.
        reglages.graine = QString::fromLocal8Bit(argv[3]).toUInt(&ok);
        if (!ok)
            return usage();
    }
    QString erreur;
    const auto bilan = genererBase(chemin, reglages, &erreur);
    if (!bilan) {
        std::fprintf(stderr, "plixor_gendb : %s\n", qPrintable(erreur));
        return 1;
    }
    std::printf("%s (graine %u)\n%s\n", qPrintable(chemin), reglages.graine,
                qPrintable(decrireBilan(*bilan)));
    return 0;
}
