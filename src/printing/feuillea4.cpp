/*
 * Paints a recorded sheet onto a white A4 image at `pixelsParMm`, replaying its traces on a
 * painter surface with the body font. The image's resolution is set to the same scale, so it keeps
 * its size in millimetres.
 */
#include "printing/feuillea4.h"

#include "printing/compositionfacture.h"
#include "printing/surfacepeintre.h"

#include <QPainter>

QImage imageFeuille(const QList<Trace>& feuille, double pixelsParMm) {
    QImage image(qRound(largeurPage * pixelsParMm), qRound(hauteurPage * pixelsParMm),
                 QImage::Format_RGB32);
    const int pointsParMetre = qRound(pixelsParMm * 1000);
    image.setDotsPerMeterX(pointsParMetre);
    image.setDotsPerMeterY(pointsParMetre);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::TextAntialiasing);
    SurfacePeintre page(peintre, policeCorps());
    rejouer(feuille, page);
    return image;
}
