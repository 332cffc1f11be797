/*
 * Reads the default-rate setting, turning a decimal comma into a point so that "5,5" reads as 5.5.
 * Unreadable or out-of-range text gives 5.5 %.
 */
#include "core/tvadefaut.h"

#include "core/contexteapplication.h"
#include "core/parametreini.h"

TauxTVA tauxTVADefaut(const ContexteApplication& contexte) {
    QString texte =
        contexte.parametre(QStringLiteral("system"), QStringLiteral("tva defaut"), QString(), Lire)
            .trimmed();
    texte.replace(QLatin1Char(','), QLatin1Char('.'));
    bool lu = false;
    const double pourcent = texte.toDouble(&lu);
    return (lu ? TauxTVA::depuisPourcent(pourcent) : std::nullopt).value_or(tauxReduit);
}
