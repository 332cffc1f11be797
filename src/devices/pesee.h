#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What a scale answered to one request, or why there is no answer.
enum class EtatPesee {
    stable,         // a steady weight, in grammes (zero included)
    enMouvement,    // the pan is still moving
    surcharge,      // beyond the scale's capacity
    sousZero,       // a negative weight
    illisible,      // bytes that are no answer of the protocol
    sansReponse,    // nothing complete within the time allowed
    portIntrouvable // the port could not be opened or reached
};

struct Pesee {
    EtatPesee etat = EtatPesee::illisible;
    qint64 grammes = 0;
};

// The quantity the display takes from a reading, in kilogrammes with the three decimals
// of the gramme, as the scale sent it: "1.234", "0.500". Nothing unless the reading is a
// steady weight above zero.
std::optional<QString> quantitePesee(const Pesee& pesee);

// The short message the till shows for a reading it cannot take.
QString messagePesee(const Pesee& pesee);
