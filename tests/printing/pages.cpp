/*
 * Composes an invoice onto a recording surface that keeps every sheet, then reads back what was
 * drawn. composer runs the composition and returns its result with all sheets, and the other
 * helpers filter one sheet's text traces.
 */
#include "pages.h"

QFont policeFacture() {
    return policeCorps();
}

QStringList textes(const QList<Trace>& feuille) {
    QStringList liste;
    for (const Trace& trace : feuille)
        if (trace.genre == Trace::Texte)
            liste.append(trace.texte);
    return liste;
}

const Trace* trouver(const QList<Trace>& feuille, const QString& texte) {
    for (const Trace& trace : feuille)
        if (trace.genre == Trace::Texte && trace.texte == texte)
            return &trace;
    return nullptr;
}

QStringList identifiants(const QList<Trace>& feuille) {
    QStringList liste;
    for (const Trace& trace : feuille)
        if (trace.genre == Trace::Texte && trace.coin1.x() < 14 && !trace.texte.isEmpty() &&
            trace.texte.trimmed() == trace.texte && trace.texte.toLongLong() > 0)
            liste.append(trace.texte);
    return liste;
}

Composition composer(const DonneesFacture& donnees, int pageaimprimer, const EnTete& entete) {
    SurfaceEnregistree surface(policeFacture(), true);
    Composition composition;
    composition.resultat = CompositionFacture(donnees, surface, entete).imprimer(pageaimprimer);
    composition.feuilles = surface.feuilles();
    return composition;
}
