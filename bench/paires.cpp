/*
 * Reduces the interleaved pair measurements to benchmark counters: the median, least and greatest
 * of the per-pair ratios, plus the median of each side and the extremes of the program's side.
 */
#include "paires.h"

#include <algorithm>

namespace {

double mediane(std::vector<double> valeurs) {
    if (valeurs.empty())
        return 0;
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t milieu = valeurs.size() / 2;
    // With an even count the two middle ratios are averaged, e.g. 1.2, 1.4, 1.8, 2.0 give (1.4 +
    // 1.8) / 2 = 1.6.
    return valeurs.size() % 2 ? valeurs[milieu] : (valeurs[milieu - 1] + valeurs[milieu]) / 2;
}

} // namespace

void Paires::noter(benchmark::State& etat) const {
    // With no pair measured no counter is set, so later reads of these counters find none.
    if (m_rapports.empty())
        return;
    const auto [plusPetit, plusGrand] = std::minmax_element(m_rapports.begin(), m_rapports.end());
    etat.counters["rapport"] = mediane(m_rapports);
    etat.counters["rapport_min"] = *plusPetit;
    etat.counters["rapport_max"] = *plusGrand;
    etat.counters["nue_ms"] = m_nue.medianeMillisecondes();
    etat.counters["programme_ms"] = m_programme.medianeMillisecondes();
    // Percentiles 0 and 1 pick the fastest and the slowest call by nearest rank.
    etat.counters["programme_min_ms"] = m_programme.centileMillisecondes(0);
    etat.counters["programme_max_ms"] = m_programme.centileMillisecondes(1);
}
