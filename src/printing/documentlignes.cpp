#include "printing/documentlignes.h"

#include "printing/surface.h"

namespace {

// Margins in millimetres and sizes in points: a closing's few lines fit one A4 sheet, a
// longer document goes on to the next sheets.
constexpr double marge = 20;
constexpr double hauteurA4 = 297;
constexpr double tailleTitre = 14;
constexpr double tailleCorps = 10;

} // namespace

void composerLignes(Surface& feuille, const QStringList& lignes) {
    feuille.setY(marge);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const bool titre = i == 0;
        feuille.setGras(titre);
        feuille.setTaillePolice(titre ? tailleTitre : tailleCorps);
        if (feuille.y() + feuille.hauteurTexte(lignes[i]) > hauteurA4 - marge) {
            feuille.nouvellePage();
            feuille.setY(marge);
        }
        feuille.setX(marge);
        feuille.ecrire(lignes[i], true);
    }
}
