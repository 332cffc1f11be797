#include "controls/backgroundrules.h"

#include <QPainter>

namespace Librairie_Graphique {

void assombrir(QImage& image) {
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    // One rectangle covers every row at once: drawn row by row as lines, the same
    // operation takes over a hundred times longer on a full screen.
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceAndDestination);
    painter.fillRect(image.rect(), QColor::fromRgb(PlumeAssombrissement));
}

QPointF centrerFond(QSizeF ecran, QSizeF fond) {
    return {(ecran.width() - fond.width()) / 2, (ecran.height() - fond.height()) / 2};
}

double twipsParPixel(double pointsParPouce) {
    return 1440.0 / pointsParPouce;
}

} // namespace Librairie_Graphique
