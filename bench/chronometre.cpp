/*
 * Keeps each timed call's duration in seconds and reports either the median or a nearest-rank
 * percentile in milliseconds; both give 0 when nothing was timed.
 */
#include "chronometre.h"

#include <algorithm>
#include <cmath>

double Chronometre::arreter() {
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - m_debut;
    m_secondes.push_back(duree.count());
    return duree.count();
}

double Chronometre::medianeMillisecondes() const {
    if (m_secondes.empty())
        return 0;
    // Sorted on a copy so the recorded order is kept; each call sorts again.
    std::vector<double> tries = m_secondes;
    std::sort(tries.begin(), tries.end());
    const std::size_t milieu = tries.size() / 2;
    const double mediane =
        tries.size() % 2 ? tries[milieu] : (tries[milieu - 1] + tries[milieu]) / 2;
    return mediane * 1000;
}

double Chronometre::centileMillisecondes(double part) const {
    if (m_secondes.empty())
        return 0;
    std::vector<double> tries = m_secondes;
    // With 10 samples and part 0.99, ceil(9.9) = 10 gives index 9, the largest. Part 0 gives rank
    // 0, clamped to 1, the smallest.
    const auto rang = static_cast<std::size_t>(std::ceil(part * static_cast<double>(tries.size())));
    const std::size_t index = std::clamp<std::size_t>(rang, 1, tries.size()) - 1;
    std::nth_element(tries.begin(), tries.begin() + static_cast<std::ptrdiff_t>(index),
                     tries.end());
    return tries[index] * 1000;
}
