#pragma once

#include "printing/surface.h"

#include <QList>

// One drawing call kept by a recording surface, in millimetres.
struct Trace {
    enum Genre { Texte, Boite, Contour, Entete };
    Genre genre = Texte;
    QPointF coin1;
    QPointF coin2;
    QString texte;
    double taille = 0;
    bool gras = false;
    QColor couleur;
    EnTete entete;
};

// A surface that keeps what is drawn on it, sheet by sheet, measuring texts exactly as the
// painting surface does. The preview composes on it and paints only the sheet it shows.
class SurfaceEnregistree : public Surface {
public:
    explicit SurfaceEnregistree(const QFont& policeCorps, bool imprimante = false);

    void boitePleine(QPointF coin1, QPointF coin2, const QColor& couleur) override;
    void contour(QPointF coin1, QPointF coin2, const QColor& couleur) override;
    void dessinerEntete(const EnTete& entete) override;
    bool estImprimante() const override { return m_imprimante; }

    // Every sheet begun since the surface was created: clearing the surface starts again
    // on the same sheet, a new sheet is added to the list.
    const QList<QList<Trace>>& feuilles() const { return m_feuilles; }
    const QList<Trace>& feuilleCourante() const { return m_feuilles.last(); }

protected:
    void tracerTexte(QPointF position, const QString& texte) override;
    void effacerFeuille() override;
    void feuilleSuivante() override;

private:
    bool m_imprimante;
    QList<QList<Trace>> m_feuilles{QList<Trace>()};
};

// Plays a recorded sheet back on another surface.
class SurfacePeintre;
void rejouer(const QList<Trace>& feuille, SurfacePeintre& cible);
