/*
 * Checks benchmark runs against speed targets. RapportObjectifs prints the library's usual console
 * output and hands each run to Resultats, which keeps one run per benchmark name. Each Objectif
 * holds Lecture functions that read its figure, ceiling, floor and spread from those results only
 * after every benchmark has run; the factory functions build them from benchmark and counter
 * names. executerAvecObjectifs ties these together: it runs the benchmarks, then prints each
 * objective and appends the targets to the figures file.
 */
#include "objectifs.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <utility>

namespace {

using Run = benchmark::BenchmarkReporter::Run;

// The console output of the library, which also keeps each run's figures.
class RapportObjectifs : public benchmark::ConsoleReporter {
public:
    // Colour is used only when stdout is a terminal, so redirected output carries no escape codes.
    explicit RapportObjectifs(Resultats& resultats)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None), m_resultats(resultats) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // The library's console lines are printed first, then each run is recorded.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_resultats.noter(run);
    }

private:
    Resultats& m_resultats;
};

std::optional<double> lire(const Lecture& lecture, const Resultats& resultats) {
    // An empty Lecture reads as no value instead of being called.
    return lecture ? lecture(resultats) : std::nullopt;
}

void ecrireNombre(std::FILE* fichier, std::optional<double> nombre) {
    if (nombre)
        std::fprintf(fichier, "%.3f", *nombre);
}

void noterFigure(const Objectif& objectif, const Resultats& resultats, std::optional<double> figure,
                 std::optional<double> plafond, const char* etat) {
    const char* chemin = std::getenv("PLIXOR_BENCH_FIGURES");
    if (!chemin || !*chemin)
        return;
    std::FILE* fichier = std::fopen(chemin, "a");
    if (!fichier) {
        std::perror(chemin);
        return;
    }
    std::fprintf(fichier, "%s\t", objectif.libelle.c_str());
    ecrireNombre(fichier, figure);
    std::fprintf(fichier, "\t%s\t", objectif.unite.c_str());
    const std::optional<double> plancher = lire(objectif.plancher, resultats);
    ecrireNombre(fichier, plancher);
    // A missing ceiling is written as 0, and the floor's unit "ms" only when a floor was read.
    std::fprintf(fichier, "\t%s\t%g\t%s\t", plancher ? "ms" : "", plafond.value_or(0), etat);
    ecrireNombre(fichier, lire(objectif.etendueMin, resultats));
    std::fprintf(fichier, "\t");
    ecrireNombre(fichier, lire(objectif.etendueMax, resultats));
    std::fprintf(fichier, "\n");
    std::fclose(fichier);
}

void afficherCible(const Objectif& objectif, const Resultats& resultats) {
    const std::optional<double> figure = lire(objectif.figure, resultats);
    const std::optional<double> plafond = lire(objectif.plafond, resultats);
    const bool mesure = figure && plafond;
    // "absent" when either the figure or the ceiling cannot be read. Otherwise a figure equal to
    // the ceiling counts as met, unlike the strict test in annoncerObjectif.
    const char* etat = !mesure ? "absent" : *figure <= *plafond ? "tenu" : "MANQUÉ";
    noterFigure(objectif, resultats, figure, plafond, etat);
    if (mesure)
        std::printf("  %-6s %9.3f %-2s  objectif <= %g %-2s  %s\n", etat, *figure,
                    objectif.unite.c_str(), *plafond, objectif.unite.c_str(),
                    objectif.libelle.c_str());
    else
        std::printf("  %-6s %12s  objectif <= %g %-2s  %s\n", etat, "", plafond.value_or(0),
                    objectif.unite.c_str(), objectif.libelle.c_str());
}

void afficher(const Objectif& objectif, const Resultats& resultats) {
    // Only objectives with a ceiling Lecture are targets; if that Lecture finds no value,
    // afficherCible reports the target as absent.
    if (objectif.plafond) {
        afficherCible(objectif, resultats);
        return;
    }
    // A comparison figure whose benchmark did not run prints nothing.
    if (const std::optional<double> figure = lire(objectif.figure, resultats))
        std::printf("  repère %9.3f %-3s %s\n", *figure, objectif.unite.c_str(),
                    objectif.libelle.c_str());
}

} // namespace

void Resultats::noter(const Run& run) {
    // A repeated benchmark keeps only its median aggregate, and a benchmark with one repetition
    // keeps its iteration run. Failed runs are never recorded, so reads of them return none.
    const bool mediane = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    const bool seul = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!run.error_occurred && (mediane || seul))
        m_runs[run.run_name.function_name] = run;
}

std::optional<double> Resultats::compteur(const std::string& banc, const std::string& nom) const {
    const auto run = m_runs.find(banc);
    if (run == m_runs.end())
        return std::nullopt;
    const auto valeur = run->second.counters.find(nom);
    if (valeur == run->second.counters.end())
        return std::nullopt;
    return valeur->second.value;
}

std::optional<double> Resultats::millisecondes(const std::string& banc) const {
    const auto run = m_runs.find(banc);
    if (run == m_runs.end())
        return std::nullopt;
    // Converted to milliseconds. An adjusted time of 2500 in microseconds gives 2500 × 1e3 / 1e6 =
    // 2.5 ms.
    return run->second.GetAdjustedRealTime() *
           benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
           benchmark::GetTimeUnitMultiplier(run->second.time_unit);
}

Lecture lireCompteur(std::string banc, std::string compteur) {
    // The names are captured by value, so the Lecture outlives the strings passed in.
    return [banc = std::move(banc), compteur = std::move(compteur)](const Resultats& r) {
        return r.compteur(banc, compteur);
    };
}

Lecture lireConstante(double valeur) {
    return [valeur](const Resultats&) { return std::optional(valeur); };
}

Objectif objectifCompteur(std::string libelle, std::string banc, std::string compteur,
                          double plafond, std::string unite, std::string compteurPlancher) {
    Objectif objectif{std::move(libelle), lireCompteur(banc, std::move(compteur)), std::move(unite),
                      lireConstante(plafond)};
    // An empty counter name means no floor, and plancher stays empty.
    if (!compteurPlancher.empty())
        objectif.plancher = lireCompteur(banc, std::move(compteurPlancher));
    return objectif;
}

Objectif avecEtendue(Objectif objectif, const std::string& banc, const std::string& compteurMin,
                     const std::string& compteurMax) {
    objectif.etendueMin = lireCompteur(banc, compteurMin);
    objectif.etendueMax = lireCompteur(banc, compteurMax);
    return objectif;
}

Objectif objectifTemps(std::string libelle, std::string banc, double plafond) {
    return {std::move(libelle),
            [banc = std::move(banc)](const Resultats& r) { return r.millisecondes(banc); }, "ms",
            lireConstante(plafond)};
}

Objectif objectifRapport(std::string libelle, std::string banc, std::string reference,
                         double plafond) {
    return {std::move(libelle),
            [banc = std::move(banc), reference](const Resultats& r) -> std::optional<double> {
                const auto mesure = r.millisecondes(banc);
                const auto base = r.millisecondes(reference);
                // No ratio when either side is missing or the reference time is not positive.
                // Otherwise, e.g., 12 ms over 4 ms gives 3.
                if (!mesure || !base || *base <= 0)
                    return std::nullopt;
                return *mesure / *base;
            },
            "x", lireConstante(plafond),
            [reference](const Resultats& r) { return r.millisecondes(reference); }};
}

Objectif repere(std::string libelle, Lecture figure, std::string unite) {
    return {std::move(libelle), std::move(figure), std::move(unite)};
}

void executerAvecObjectifs(const std::vector<Objectif>& objectifs) {
    Resultats resultats;
    RapportObjectifs rapport(resultats);
    // The return value is the number of benchmarks run; when none ran, no objectives are printed.
    if (benchmark::RunSpecifiedBenchmarks(&rapport) == 0)
        return;
    std::printf("\nObjectifs de vitesse :\n");
    for (const Objectif& objectif : objectifs)
        afficher(objectif, resultats);
    std::fflush(stdout);
}
