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

// A number read from the results; none when its benchmark did not run or failed.
using Lecture = std::function<std::optional<double>(const Resultats&)>;

Lecture lireCompteur(std::string banc, std::string compteur);
Lecture lireConstante(double valeur);

// A figure of the program printed after the runs. With a ceiling it is a speed target,
// met when the figure is at most the ceiling, and noted for the performance document;
// without one it is given for comparison only.
struct Objectif {
    std::string libelle; // what the figure measures
    Lecture figure;
    std::string unite; // "ms", "s", "MiB", or "x" for a ratio
    Lecture plafond = {};
    // The bare operation the figure is compared with, in milliseconds; none when empty.
    Lecture plancher = {};
    // The spread of the figure over the calls or pairs it is the median of; none when empty.
    Lecture etendueMin = {};
    Lecture etendueMax = {};
};

// The same counter of a benchmark against a ceiling; `compteurPlancher`, when given, is the
// counter of the same benchmark that holds the bare operation's time in milliseconds.
Objectif objectifCompteur(std::string libelle, std::string banc, std::string compteur,
                          double plafond, std::string unite, std::string compteurPlancher = {});
// The same objective with the spread of its figure: two counters of the same benchmark.
Objectif avecEtendue(Objectif objectif, const std::string& banc, const std::string& compteurMin,
                     const std::string& compteurMax);
// A benchmark's real time per iteration against a ceiling in milliseconds.
Objectif objectifTemps(std::string libelle, std::string banc, double plafond);
// The ratio of two benchmarks' real times; the second one is the floor.
Objectif objectifRapport(std::string libelle, std::string banc, std::string reference,
                         double plafond);
// A figure given for comparison only.
Objectif repere(std::string libelle, Lecture figure, std::string unite);

// Runs the benchmarks the command line selects, with the usual console output, then
// prints each figure, a target with its ceiling beside it: "tenu" when met, "MANQUÉ" when
// missed, "absent" when its benchmark did not run or failed. Each target is also appended
// as one tab-separated line to the file named by PLIXOR_BENCH_FIGURES, when it is set:
// what it measures, the figure, its unit, the floor, the floor's unit, the ceiling, the
// state, and the least and the greatest value the figure is the median of (empty when not
// known), as scripts/document-performance reads them.
void executerAvecObjectifs(const std::vector<Objectif>& objectifs);
