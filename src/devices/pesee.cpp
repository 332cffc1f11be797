/*
 * Turns a scale reading into what the till uses: a quantity text for a steady weight above zero,
 * and a French message for every other state. The two functions agree: a reading gets a quantity
 * exactly when it gets an empty message.
 */
#include "devices/pesee.h"

std::optional<QString> quantitePesee(const Pesee& pesee) {
    if (pesee.etat != EtatPesee::stable || pesee.grammes <= 0)
        return std::nullopt;
    // Integer division keeps the gramme exact. Examples: 1234 g gives "1.234", 500 g gives
    // "0.500", and 5 g gives "0.005" because the remainder is padded to three digits.
    return QStringLiteral("%1.%2")
        .arg(pesee.grammes / 1000)
        .arg(pesee.grammes % 1000, 3, 10, QLatin1Char('0'));
}

QString messagePesee(const Pesee& pesee) {
    switch (pesee.etat) {
    case EtatPesee::stable:
        // A steady zero has no quantity, so it gets a message here.
        return pesee.grammes > 0 ? QString() : QStringLiteral("La balance indique zéro.");
    case EtatPesee::enMouvement:
        return QStringLiteral("Le poids n'est pas stable : pesez de nouveau.");
    case EtatPesee::surcharge:
        return QStringLiteral("La balance est en surcharge.");
    case EtatPesee::sousZero:
        return QStringLiteral("Le poids est négatif : remettez la balance à zéro.");
    case EtatPesee::illisible:
        return QStringLiteral("La réponse de la balance est illisible.");
    case EtatPesee::sansReponse:
        return QStringLiteral("La balance ne répond pas.");
    case EtatPesee::portIntrouvable:
        return QStringLiteral("La balance est introuvable : vérifiez son port et son protocole.");
    }
    return QString();
}
