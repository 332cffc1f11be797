#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The figures of the benchmarks run, by the name each was registered under: the median
// over its repetitions when it is repeated, else its single run.
class Resultats {
public:
    void noter(const benchmark::BenchmarkReporter::Run& run);
    std::optional<double> compteur(const std::string& banc, const std::string& nom) const;
    // Real time per iteration.
    std::optional<double> millisecondes(const std::string& banc) const;

private:
    std::map<std::string, benchmark::BenchmarkReporter::Run> m_runs;
};

// A speed target of the program: a figure taken from the results, and the most it may be.
struct Objectif {
    std::string libelle; // what the figure measures
    std::function<std::optional<double>(const Resultats&)> figure;
    double plafond;
    std::string unite; // "ms", or "x" for a ratio
    // The bare operation the figure is compared with, in milliseconds; none when empty.
    std::function<std::optional<double>(const Resultats&)> plancher = {};
};

// The same counter of a benchmark against a ceiling; `compteurPlancher`, when given, is the
// counter of the same benchmark that holds the bare operation's time in milliseconds.
Objectif objectifCompteur(std::string libelle, std::string banc, std::string compteur,
                          double plafond, std::string unite, std::string compteurPlancher = {});
// A benchmark's real time per iteration against a ceiling in milliseconds.
Objectif objectifTemps(std::string libelle, std::string banc, double plafond);
// The ratio of two benchmarks' real times; the second one is the floor.
Objectif objectifRapport(std::string libelle, std::string banc, std::string reference,
                         double plafond);

// Runs the benchmarks the command line selects, with the usual console output, then
// prints each target with its figure beside it: "tenu" when met, "MANQUÉ" when missed,
// "absent" when its benchmark did not run or failed. Each is also noted for the
// performance document (see figures.h).
void executerAvecObjectifs(const std::vector<Objectif>& objectifs);
