#pragma once

#include "printing/surface.h"

class QPagedPaintDevice;
class QPainter;

// The surface over a QPainter: the preview's page picture, a printer or a PDF file. The
// painter's origin is the sheet's top-left corner and its unit the device's pixel.
class SurfacePeintre : public Surface {
public:
    // A page picture, cleared to white.
    SurfacePeintre(QPainter& peintre, const QFont& policeCorps);
    // The sheets of a printer or PDF writer, one after the other.
    SurfacePeintre(QPainter& peintre, QPagedPaintDevice& feuilles, const QFont& policeCorps);

    void boitePleine(QPointF coin1, QPointF coin2, const QColor& couleur) override;
    void contour(QPointF coin1, QPointF coin2, const QColor& couleur) override;
    void dessinerEntete(const EnTete& entete) override;
    bool estImprimante() const override { return m_feuilles != nullptr; }

    // Draws one line of text at a place, in a size and weight, leaving the cursor as it is
    // (a recorded page played back).
    void tracerA(QPointF position, const QString& texte, double taille, bool gras);

protected:
    void tracerTexte(QPointF position, const QString& texte) override;
    void effacerFeuille() override;
    void feuilleSuivante() override;

private:
    QPointF pixels(QPointF millimetres) const { return millimetres * m_pixelsParMm; }
    QRectF rectangle(QPointF coin1, QPointF coin2) const;
    double epaisseur() const;

    QPainter& m_peintre;
    QPagedPaintDevice* m_feuilles = nullptr;
    double m_pixelsParMm;
};
