#pragma once

#include "core/programlocation.h"

#include <QString>

// Section "imprimante ticket" of the settings file.
inline const QString sectionImprimanteTicket = QStringLiteral("imprimante ticket");

// The receipt printer's settings. Without an address there is no printer: the till shows
// neither its key nor the drawer's.
struct ReglagesImprimante {
    QString adresse;
    // Characters a line in the printer's first font: 32 on 58 mm paper, 48 on 80 mm.
    int colonnes = 48;
    // The drawer is opened when a ticket is closed.
    bool tiroir = false;
};

// "largeur" is 58 or 80 (mm); any other value counts as 80. "tiroir" is "oui" or "non".
ReglagesImprimante lireReglagesImprimante(const QString& store, const ProgramLocation& programme);
