#include "backgroundrules.h"

#include <QPainter>

namespace Librairie_Graphique {

void assombrir(QImage& image) {
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceAndDestination);
    painter.setPen(QColor::fromRgb(PlumeAssombrissement));
    for (int y = 0; y < image.height(); ++y)
        painter.drawLine(0, y, image.width(), y);
}

QPointF centrerFond(QSizeF ecran, QSizeF fond) {
    return {(ecran.width() - fond.width()) / 2, (ecran.height() - fond.height()) / 2};
}

double twipsParPixel(double pointsParPouce) {
    return 1440.0 / pointsParPouce;
}

} // namespace Librairie_Graphique
