/*
 * Records every drawing call as a Trace appended to the last sheet of m_feuilles, which starts
 * with one empty sheet so that last() always has a sheet to return. rejouer plays one sheet back
 * onto a painting surface. Text measurement is inherited from Surface, so a recorded layout
 * matches one painted directly.
 */
#include "printing/surfaceenregistree.h"

#include "printing/surfacepeintre.h"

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
    // Size and weight are captured now because the font changes as composition goes on; genre
    // keeps its default, Texte.
    trace.taille = taillePolice();
    trace.gras = gras();
    m_feuilles.last().append(trace);
}

void SurfaceEnregistree::effacerFeuille() {
    // Only the current sheet is emptied; earlier sheets are kept.
    m_feuilles.last().clear();
}

void SurfaceEnregistree::feuilleSuivante() {
    m_feuilles.append(QList<Trace>());
}

void rejouer(const QList<Trace>& feuille, SurfacePeintre& cible) {
    for (const Trace& trace : feuille) {
        switch (trace.genre) {
        case Trace::Texte:
            // Text goes through tracerA so the target takes each trace's own size and weight,
            // whatever font it had before.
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
