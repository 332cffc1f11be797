#pragma once

#include <optional>
#include <string>

// One figure of a benchmark program beside its target, for the performance document.
struct Figure {
    std::string libelle; // what the figure measures
    std::optional<double> valeur;
    std::string unite;
    std::optional<double> plancher; // the bare operation it is compared with, if any
    std::string unitePlancher;
    double plafond = 0; // the most the figure may be, in its own unit
    std::string etat;   // "tenu", "MANQUÉ" or "absent"
};

// Appends the figure as one tab-separated line to the file named by PLIXOR_BENCH_FIGURES;
// does nothing when that is not set.
void noterFigure(const Figure& figure);
