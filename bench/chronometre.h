#pragma once

#include <chrono>
#include <vector>

// The wall-clock time of each call a benchmark's loop makes. The targets speak of the
// median of single calls, where the framework's own figures are means over iterations.
class Chronometre {
public:
    void demarrer() { m_debut = std::chrono::steady_clock::now(); }
    // The call's time in seconds, also kept for the median.
    double arreter();
    double medianeMillisecondes() const;
    // The time that `part` of the calls do not exceed (0.99: the 99th percentile), by the
    // nearest rank.
    double centileMillisecondes(double part) const;

private:
    std::chrono::steady_clock::time_point m_debut;
    std::vector<double> m_secondes;
};
