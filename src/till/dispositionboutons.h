#pragma once

#include <QList>
#include <QRect>

// Where the family and product buttons go, in pixels.

// K family buttons sharing a strip of `largeurBande` pixels: the first at `marge`, each
// (largeurBande - 2 * marge) / K wide, one after the other with no gap.
QList<QRect> placesFamilles(int nombre, int largeurBande, int marge, int haut, int hauteur);

// `nombre` product buttons of `taille`, from (0, 0), left to right with `ecart` between
// them, a new row when a button would start beyond largeurZone - width.
QList<QRect> placesProduits(int nombre, int largeurZone, QSize taille, int ecart);
