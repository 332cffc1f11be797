#include "montantcompte.h"

#include "conversion.h"

#include <cmath>

namespace {

// Below this, a product in cents holds its fraction to well under a millionth of a cent.
constexpr double limiteArrondiDirect = 1e9;

// The cents of the amount's shown text ("-1 234,50 "): its digits, its sign.
Centimes centimesDuTexte(double euros) {
    QString chiffres = FormatMontant(euros, QString());
    chiffres.remove(QLatin1Char(' ')).remove(QLatin1Char(','));
    return chiffres.toLongLong();
}

} // namespace

// Plain rounding agrees with the shown text except near half a cent, where the text's
// decimal form decides; only those amounts pay for writing it.
Centimes versCentimes(double euros) {
    const double centimes = euros * 100;
    const double fraction = std::fabs(centimes - std::trunc(centimes));
    if (std::fabs(centimes) < limiteArrondiDirect && std::fabs(fraction - 0.5) > 1e-6)
        return std::llround(centimes);
    return centimesDuTexte(euros);
}

double versEuros(Centimes montant) {
    return static_cast<double>(montant) / 100;
}

Centimes ttcDe(Centimes totalHt) {
    return versCentimes(versEuros(totalHt) * facteurTtcCompte);
}

QString texteCentimes(Centimes montant) {
    return TexteEuro(versEuros(montant));
}
