/*
 * Computes the screen rectangles for the family strip and the product grid from counts and sizes
 * alone, without touching any widget.
 */
#include "till/dispositionboutons.h"

QList<QRect> placesFamilles(int nombre, int largeurBande, int marge, int haut, int hauteur) {
    QList<QRect> places;
    if (nombre <= 0)
        return places;
    // Integer division drops the remainder: 3 buttons on 800 pixels with a margin of 10 are 260
    // wide, at 10, 270 and 530.
    const int largeur = (largeurBande - 2 * marge) / nombre;
    for (int k = 0; k < nombre; ++k)
        places.append(QRect(marge + k * largeur, haut, largeur, hauteur));
    return places;
}

QList<QRect> placesProduits(int nombre, int largeurZone, QSize taille, int ecart) {
    QList<QRect> places;
    int x = 0;
    int y = 0;
    for (int n = 0; n < nombre; ++n) {
        // Wraps only once x has passed the last place a whole button still fits.
        if (x > largeurZone - taille.width()) {
            x = 0;
            y += taille.height() + ecart;
        }
        places.append(QRect(QPoint(x, y), taille));
        x += taille.width() + ecart;
    }
    return places;
}
