#pragma once

#include <QList>

#include <cstdint>
#include <random>

// Reproducible draws for the data generator. The engine is std::mt19937, whose output
// the standard fixes; the distributions are our own, because those of the standard
// library differ from one library to another and the same seed must give the same
// database everywhere.
class Hasard {
public:
    explicit Hasard(std::uint32_t graine) : m_moteur(graine) {}

    // A whole number in [min, max] (multiply-shift: no division, bias below 2^-32).
    int entier(int min, int max) {
        const auto etendue = static_cast<std::uint64_t>(max - min) + 1;
        return min + static_cast<int>((static_cast<std::uint64_t>(m_moteur()) * etendue) >> 32);
    }

    // A number in [0, 1).
    double reel() { return m_moteur() / 4294967296.0; }

    bool chance(double probabilite) { return reel() < probabilite; }

    template <typename T> const T& parmi(const QList<T>& liste) {
        return liste[entier(0, static_cast<int>(liste.size()) - 1)];
    }

private:
    std::mt19937 m_moteur;
};
