/*
 * Builds the prefix lookup that lireCodeEtiquette needs from the settings section "etiquettes",
 * reading the setting again at every call.
 */
#include "devices/reglagesetiquettes.h"

#include "core/contexteapplication.h"
#include "core/parametreini.h"

NatureDuPrefixe naturesEtiquettes(const ContexteApplication& contexte) {
    // The context is captured by reference, so it must outlive every copy of the returned
    // function. A prefix other than "21" or "22" with no setting gets an empty default and so has
    // no meaning.
    return [&contexte](const QString& prefixe) {
        const QString parDefaut = prefixe == QLatin1String("21")   ? QStringLiteral("poids")
                                  : prefixe == QLatin1String("22") ? QStringLiteral("prix")
                                                                   : QString();
        return natureEtiquette(
            contexte.parametre(QStringLiteral("etiquettes"), prefixe, parDefaut, Lire));
    };
}
