#pragma once

#include "printing/metafichier.h"

#include <QHash>
#include <QImage>

class QPainter;

// The pictures of the bitmap records of a metafile, by record index, decoded once so that
// every page that shows the metafile draws the same images.
QHash<qsizetype, QImage> imagesDuMetafichier(const Metafichier& metafichier);

// Plays a metafile on `peintre` with its bounding box's top-left corner at the painter's
// origin, at its own size: `pixelsParMm` painter units a millimetre. Pens, brushes, fonts,
// texts, lines, polygons, rectangles, rounded rectangles, ellipses, arcs, pies, chords and
// bitmaps are drawn; any other record is skipped. The painter is left as it was given.
void jouerMetafichier(const Metafichier& metafichier, const QHash<qsizetype, QImage>& images,
                      QPainter& peintre, double pixelsParMm);
