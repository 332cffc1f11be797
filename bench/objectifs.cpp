#include "objectifs.h"

#include "figures.h"

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

using Run = benchmark::BenchmarkReporter::Run;

// The console output of the library, which also keeps each run's figures.
class RapportObjectifs : public benchmark::ConsoleReporter {
public:
    explicit RapportObjectifs(Resultats& resultats)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None), m_resultats(resultats) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_resultats.noter(run);
    }

private:
    Resultats& m_resultats;
};

void afficher(const Objectif& objectif, const Resultats& resultats) {
    const std::optional<double> figure = objectif.figure(resultats);
    const char* etat = !figure ? "absent" : *figure <= objectif.plafond ? "tenu  " : "MANQUÉ";
    const std::optional<double> plancher =
        objectif.plancher ? objectif.plancher(resultats) : std::nullopt;
    noterFigure({objectif.libelle, figure, objectif.unite, plancher, "ms", objectif.plafond,
                 !figure                       ? "absent"
                 : *figure <= objectif.plafond ? "tenu"
                                               : "MANQUÉ"});
    if (figure)
        std::printf("  %s %9.3f %-2s  objectif <= %g %-2s  %s\n", etat, *figure,
                    objectif.unite.c_str(), objectif.plafond, objectif.unite.c_str(),
                    objectif.libelle.c_str());
    else
        std::printf("  %s %12s  objectif <= %g %-2s  %s\n", etat, "", objectif.plafond,
                    objectif.unite.c_str(), objectif.libelle.c_str());
}

} // namespace

void Resultats::noter(const Run& run) {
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
    return run->second.GetAdjustedRealTime() *
           benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
           benchmark::GetTimeUnitMultiplier(run->second.time_unit);
}

Objectif objectifCompteur(std::string libelle, std::string banc, std::string compteur,
                          double plafond, std::string unite, std::string compteurPlancher) {
    Objectif objectif{std::move(libelle),
                      [banc, compteur = std::move(compteur)](const Resultats& r) {
                          return r.compteur(banc, compteur);
                      },
                      plafond, std::move(unite)};
    if (!compteurPlancher.empty())
        objectif.plancher = [banc, compteurPlancher = std::move(compteurPlancher)](
                                const Resultats& r) { return r.compteur(banc, compteurPlancher); };
    return objectif;
}

Objectif objectifTemps(std::string libelle, std::string banc, double plafond) {
    return {std::move(libelle),
            [banc = std::move(banc)](const Resultats& r) { return r.millisecondes(banc); }, plafond,
            "ms"};
}

Objectif objectifRapport(std::string libelle, std::string banc, std::string reference,
                         double plafond) {
    return {std::move(libelle),
            [banc = std::move(banc), reference](const Resultats& r) -> std::optional<double> {
                const auto mesure = r.millisecondes(banc);
                const auto base = r.millisecondes(reference);
                if (!mesure || !base || *base <= 0)
                    return std::nullopt;
                return *mesure / *base;
            },
            plafond, "x", [reference](const Resultats& r) { return r.millisecondes(reference); }};
}

void executerAvecObjectifs(const std::vector<Objectif>& objectifs) {
    Resultats resultats;
    RapportObjectifs rapport(resultats);
    if (benchmark::RunSpecifiedBenchmarks(&rapport) == 0)
        return;
    std::printf("\nObjectifs de vitesse :\n");
    for (const Objectif& objectif : objectifs)
        afficher(objectif, resultats);
    std::fflush(stdout);
}
