#pragma once

#include <QBrush>
#include <QByteArrayView>
#include <QColor>
#include <QPen>
#include <QString>

// The drawing objects of a metafile as its records describe them, and their Qt
// counterparts. Widths and heights are in the metafile's logical units.

QColor couleurWmf(quint32 colorref);

struct PoliceWmf {
    int hauteur = 0;    // negative: the character height; positive: the cell height
    int escapement = 0; // tenths of a degree, anticlockwise
    int graisse = 400;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    int jeuCaracteres = 0;
    QString nom;
};

QPen stylo(QByteArrayView parametres);
QBrush pinceau(QByteArrayView parametres);
PoliceWmf police(QByteArrayView parametres);

// A text of the metafile, read in the character set its font names.
QString texteWmf(QByteArrayView octets, int jeuCaracteres);
