#include "devices/reglagesbalance.h"

#include "core/contexteapplication.h"
#include "core/parametreini.h"

#include <algorithm>

namespace {

const QString section = QStringLiteral("balance");

// A wait below a tenth of a second fails every scale, one beyond ten seconds leaves the
// cashier in doubt: the setting is kept between the two.
int delaiLu(const QString& texte) {
    bool nombre = false;
    const int delai = texte.trimmed().toInt(&nombre);
    return nombre ? std::clamp(delai, 100, 10000) : ReglagesBalance().delaiMs;
}

} // namespace

ReglagesBalance reglagesBalance(const ContexteApplication& contexte) {
    ReglagesBalance reglages;
    reglages.port = contexte.parametre(section, QStringLiteral("port"), QString(), Lire).trimmed();
    reglages.protocole = contexte.parametre(section, QStringLiteral("protocole"), QString(), Lire);
    reglages.delaiMs =
        delaiLu(contexte.parametre(section, QStringLiteral("delai"), QString(), Lire));
    return reglages;
}

std::optional<AdresseReseau> adresseReseau(const QString& port) {
    const qsizetype deuxPoints = port.lastIndexOf(QLatin1Char(':'));
    if (port.startsWith(QLatin1Char('/')) || deuxPoints <= 0)
        return std::nullopt;
    bool nombre = false;
    const uint numero = port.sliced(deuxPoints + 1).toUInt(&nombre);
    if (!nombre || numero == 0 || numero > 65535)
        return std::nullopt;
    return AdresseReseau{port.first(deuxPoints), static_cast<quint16>(numero)};
}
