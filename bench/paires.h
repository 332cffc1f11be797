#pragma once

#include "chronometre.h"

#include <benchmark/benchmark.h>

#include <vector>

// The bare operation and the program's, timed in interleaved pairs: each ratio is taken
// within its own pair, so a drift of the machine during the run moves both sides of it.
class Paires {
public:
    template <class Nue, class Programme> void mesurer(Nue&& nue, Programme&& programme) {
        m_nue.demarrer();
        nue();
        const double tempsNu = m_nue.arreter();
        m_programme.demarrer();
        programme();
        m_rapports.push_back(m_programme.arreter() / tempsNu);
    }

    // The counters of the run: "rapport", the median of the pairs' ratios, with their spread
    // "rapport_min" and "rapport_max"; "nue_ms" and "programme_ms", the medians of each side,
    // with the spread of the program's side "programme_min_ms" and "programme_max_ms".
    void noter(benchmark::State& etat) const;

private:
    Chronometre m_nue;
    Chronometre m_programme;
    std::vector<double> m_rapports;
};
