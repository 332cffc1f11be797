/*
 * Prints a figure on one aligned line and, for a target, also records it through noterFigure.
 */
#include "objectif.h"

#include "figures.h"

#include <cstdio>

bool annoncerObjectif(const char* mesure, double valeur, double cible, const char* unite,
                      std::optional<double> plancher) {
    // The test is strict: a figure equal to its target misses it.
    const bool atteint = valeur < cible;
    std::printf("%-58s %10.3f %-4s objectif < %.3f %s  %s\n", mesure, valeur, unite, cible, unite,
                atteint ? "atteint" : "MANQUÉ");
    std::fflush(stdout);
    // The floor's unit is recorded as "ms" whatever the figure's own unit.
    noterFigure({mesure, valeur, unite, plancher, "ms", cible, atteint ? "tenu" : "MANQUÉ"});
    return atteint;
}

void annoncerRepere(const char* mesure, double valeur, const char* unite) {
    std::printf("%-58s %10.3f %s\n", mesure, valeur, unite);
    std::fflush(stdout);
}
