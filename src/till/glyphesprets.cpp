#include "till/glyphesprets.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// Printable ASCII, the French accented letters and the signs of prices and units.
QString caracteresVente() {
    QString texte;
    for (char16_t code = 0x20; code < 0x7F; ++code)
        texte.append(QChar(code));
    return texte + QStringLiteral("àâäçéèêëîïôöùûüÿœÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒ€°²µ");
}

} // namespace

void preparerGlyphes(const QList<QFont>& polices) {
    static const QString caracteres = caracteresVente();
    for (const QFont& police : polices) {
        const QFontMetrics mesures(police);
        QImage image(mesures.horizontalAdvance(caracteres) + 2, mesures.height(),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter peintre(&image);
        peintre.setFont(police);
        // Glyphs are cached per quarter-pixel place: right-aligned figures land on any.
        for (const double decalage : {0.0, 0.25, 0.5, 0.75})
            peintre.drawText(QPointF(decalage, mesures.ascent()), caracteres);
    }
}
