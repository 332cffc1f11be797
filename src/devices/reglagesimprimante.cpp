/*
 * Reads the receipt printer's three settings from the "imprimante ticket" section, each value
 * trimmed before it is judged.
 */
#include "devices/reglagesimprimante.h"

#include "core/parametreini.h"

ReglagesImprimante lireReglagesImprimante(const QString& store, const ProgramLocation& programme) {
    const auto lire = [&](const char* cle) {
        return ParametreINI(sectionImprimanteTicket, QLatin1String(cle), QString(), store, Lire,
                            programme)
            .trimmed();
    };
    ReglagesImprimante reglages;
    reglages.adresse = lire("adresse");
    // Only an exact "58" gives 32 columns; empty, "80", "58mm" or any other value gives 48.
    reglages.colonnes = lire("largeur") == QStringLiteral("58") ? 32 : 48;
    // Case is ignored, so "OUI" enables the drawer; any other value, empty included, leaves it
    // disabled.
    reglages.tiroir = lire("tiroir").compare(QStringLiteral("oui"), Qt::CaseInsensitive) == 0;
    return reglages;
}
