#pragma once

#include "printing/compositionfacture.h"
#include "printing/surfaceenregistree.h"

#include <QStringList>

// Reading back what a composition drew.

// The body font of every invoice page.
QFont policeFacture();

// The texts of a sheet in the order they were drawn.
QStringList textes(const QList<Trace>& feuille);
// The first text trace whose text is `texte`, or null.
const Trace* trouver(const QList<Trace>& feuille, const QString& texte);
// The ids written on a sheet (texts of the id column, ending at 14 mm).
QStringList identifiants(const QList<Trace>& feuille);

// A composition on a recording printer: every sheet kept.
struct Composition {
    PagesComposees resultat;
    QList<QList<Trace>> feuilles;
};
Composition composer(const DonneesFacture& donnees, int pageaimprimer = toutesLesPages,
                     const EnTete& entete = EnTete());
