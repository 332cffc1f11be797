/*
 * Appends one figure as a tab-separated line: label, value, unit, floor, floor unit, ceiling,
 * state. A missing value or floor leaves its column empty.
 */
#include "figures.h"

#include <cstdio>
#include <cstdlib>

namespace {

void ecrireNombre(std::FILE* fichier, std::optional<double> nombre) {
    if (nombre)
        std::fprintf(fichier, "%.3f", *nombre);
}

} // namespace

void noterFigure(const Figure& figure) {
    const char* chemin = std::getenv("PLIXOR_BENCH_FIGURES");
    if (!chemin || !*chemin)
        return;
    // Opened in append mode and closed on each call, so successive figures add lines rather than
    // overwrite the file.
    std::FILE* fichier = std::fopen(chemin, "a");
    if (!fichier) {
        std::perror(chemin);
        return;
    }
    std::fprintf(fichier, "%s\t", figure.libelle.c_str());
    ecrireNombre(fichier, figure.valeur);
    std::fprintf(fichier, "\t%s\t", figure.unite.c_str());
    ecrireNombre(fichier, figure.plancher);
    // The floor's unit is written only when a floor is present, so a missing floor leaves both of
    // its columns empty.
    std::fprintf(fichier, "\t%s\t%g\t%s\n", figure.plancher ? figure.unitePlancher.c_str() : "",
                 figure.plafond, figure.etat.c_str());
    std::fclose(fichier);
}
