/*
 * Draws a Surface onto a QPainter, converting millimetres to device pixels with the device's
 * logical horizontal resolution. With a paged device it starts a new page on request and never
 * clears; without one it clears its picture to white. Boxes, outlines and lines get a thickness
 * tied to that resolution, and text is placed by its top-left corner.
 */
#include "printing/surfacepeintre.h"

#include <QPagedPaintDevice>
#include <QPainter>

SurfacePeintre::SurfacePeintre(QPainter& peintre, const QFont& policeCorps)
    : Surface(policeCorps), m_peintre(peintre),
      m_pixelsParMm(peintre.device()->logicalDpiX() / 25.4) {}

SurfacePeintre::SurfacePeintre(QPainter& peintre, QPagedPaintDevice& feuilles,
                               const QFont& policeCorps)
    : SurfacePeintre(peintre, policeCorps) {
    m_feuilles = &feuilles;
}

QRectF SurfacePeintre::rectangle(QPointF coin1, QPointF coin2) const {
    return QRectF(pixels(coin1), pixels(coin2)).normalized();
}

// Lines are never thinner than a pixel, so that they stay black on the screen.
double SurfacePeintre::epaisseur() const {
    // 0.2 mm is about 0.76 pixel at 96 dpi, raised to 1, and about 4.7 pixels at 600 dpi.
    return qMax(1.0, epaisseurTrait * m_pixelsParMm);
}

void SurfacePeintre::boitePleine(QPointF coin1, QPointF coin2, const QColor& couleur) {
    QRectF boite = rectangle(coin1, coin2);
    if (coin1.y() == coin2.y())
        boite.adjust(0, -epaisseur() / 2, 0, epaisseur() / 2);
    m_peintre.fillRect(boite, couleur);
}

void SurfacePeintre::contour(QPointF coin1, QPointF coin2, const QColor& couleur) {
    QPen trait(couleur, epaisseur());
    trait.setJoinStyle(Qt::MiterJoin);
    // Saved and restored so that the pen and the empty brush do not carry over to later fills and
    // text.
    m_peintre.save();
    m_peintre.setPen(trait);
    m_peintre.setBrush(Qt::NoBrush);
    m_peintre.drawRect(rectangle(coin1, coin2));
    m_peintre.restore();
}

void SurfacePeintre::dessinerEntete(const EnTete& entete) {
    entete.peindre(m_peintre, m_pixelsParMm);
}

void SurfacePeintre::tracerTexte(QPointF position, const QString& texte) {
    m_peintre.setFont(police());
    m_peintre.setPen(Qt::black);
    const QFontMetricsF mesures(police(), m_peintre.device());
    // drawText places its point on the baseline; adding the device's ascent puts the top of the
    // text at the cursor.
    m_peintre.drawText(pixels(position) + QPointF(0, mesures.ascent()), texte);
}

void SurfacePeintre::tracerA(QPointF position, const QString& texte, double taille, bool gras) {
    // This changes the surface's current font, which is left at the last trace's size and weight.
    setTaillePolice(taille);
    setGras(gras);
    tracerTexte(position, texte);
}

void SurfacePeintre::effacerFeuille() {
    if (m_feuilles)
        return;
    const QPaintDevice* appareil = m_peintre.device();
    m_peintre.fillRect(QRectF(0, 0, appareil->width(), appareil->height()), Qt::white);
}

void SurfacePeintre::feuilleSuivante() {
    if (m_feuilles)
        m_feuilles->newPage();
}
