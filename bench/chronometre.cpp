#include "chronometre.h"

#include <algorithm>

double Chronometre::arreter() {
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - m_debut;
    m_secondes.push_back(duree.count());
    return duree.count();
}

double Chronometre::medianeMillisecondes() const {
    if (m_secondes.empty())
        return 0;
    std::vector<double> tries = m_secondes;
    std::sort(tries.begin(), tries.end());
    const std::size_t milieu = tries.size() / 2;
    const double mediane =
        tries.size() % 2 ? tries[milieu] : (tries[milieu - 1] + tries[milieu]) / 2;
    return mediane * 1000;
}
