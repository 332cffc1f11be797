#pragma once

#include <QString>

#include <utility>

// What a write gives back: whether it was made, its value when there is one (the invoice
// written, the payment id...), and otherwise the reason, in French as the user is told it,
// why nothing was written. A failure is a state of its own: a driver that fails without a
// message is still a failure.
template <typename T = void> struct [[nodiscard]] Resultat {
    T valeur{};
    QString erreur;
    bool echoue = false;

    bool reussi() const { return !echoue; }

    static Resultat echec(QString raison) { return {T{}, std::move(raison), true}; }
};

// A write that gives back nothing but its success.
template <> struct [[nodiscard]] Resultat<void> {
    QString erreur;
    bool echoue = false;

    bool reussi() const { return !echoue; }

    static Resultat echec(QString raison) { return {std::move(raison), true}; }
};
