#pragma once

#include <QString>

// What a write of the client's account gives back: its value (the invoice number, the
// payment id...) when it was made, or the reason why nothing was written.
template <typename T> struct Resultat {
    T valeur{};
    QString erreur; // empty when the write was made

    bool reussi() const { return erreur.isEmpty(); }

    static Resultat echec(const QString& raison) { return {T{}, raison}; }
};
