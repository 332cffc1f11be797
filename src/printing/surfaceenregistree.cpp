#include "surfaceenregistree.h"

#include "compositionfacture.h"
#include "surfacepeintre.h"

#include <QPainter>

SurfaceEnregistree::SurfaceEnregistree(const QFont& policeCorps, bool imprimante)
    : Surface(policeCorps), m_imprimante(imprimante) {}

void SurfaceEnregistree::boitePleine(QPointF coin1, QPointF coin2, const QColor& couleur) {
    Trace trace;
    trace.genre = Trace::Boite;
    trace.coin1 = coin1;
    trace.coin2 = coin2;
    trace.couleur = couleur;
    m_feuilles.last().append(trace);
}

void SurfaceEnregistree::contour(QPointF coin1, QPointF coin2, const QColor& couleur) {
    Trace trace;
    trace.genre = Trace::Contour;
    trace.coin1 = coin1;
    trace.coin2 = coin2;
    trace.couleur = couleur;
    m_feuilles.last().append(trace);
}

void SurfaceEnregistree::dessinerEntete(const EnTete& entete) {
    Trace trace;
    trace.genre = Trace::Entete;
    trace.entete = entete;
    m_feuilles.last().append(trace);
}

void SurfaceEnregistree::tracerTexte(QPointF position, const QString& texte) {
    Trace trace;
    trace.coin1 = position;
    trace.texte = texte;
    trace.taille = taillePolice();
    trace.gras = gras();
    m_feuilles.last().append(trace);
}

void SurfaceEnregistree::effacerFeuille() {
    m_feuilles.last().clear();
}

void SurfaceEnregistree::feuilleSuivante() {
    m_feuilles.append(QList<Trace>());
}

void rejouer(const QList<Trace>& feuille, SurfacePeintre& cible) {
    for (const Trace& trace : feuille) {
        switch (trace.genre) {
        case Trace::Texte:
            cible.tracerA(trace.coin1, trace.texte, trace.taille, trace.gras);
            break;
        case Trace::Boite:
            cible.boitePleine(trace.coin1, trace.coin2, trace.couleur);
            break;
        case Trace::Contour:
            cible.contour(trace.coin1, trace.coin2, trace.couleur);
            break;
        case Trace::Entete:
            cible.dessinerEntete(trace.entete);
            break;
        }
    }
}

QImage imageFeuille(const QList<Trace>& feuille, double pixelsParMm) {
    QImage image(qRound(210 * pixelsParMm), qRound(297 * pixelsParMm), QImage::Format_RGB32);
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
