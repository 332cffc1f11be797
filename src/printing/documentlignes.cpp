#include "printing/documentlignes.h"

#include "printing/surface.h"

namespace {

// Margins in millimetres and sizes in points: a closing's few lines fit one A4 sheet.
constexpr double marge = 20;
constexpr double tailleTitre = 14;
constexpr double tailleCorps = 10;

} // namespace

void composerLignes(Surface& feuille, const QStringList& lignes) {
    feuille.setY(marge);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const bool titre = i == 0;
        feuille.setGras(titre);
        feuille.setTaillePolice(titre ? tailleTitre : tailleCorps);
        feuille.setX(marge);
        feuille.ecrire(lignes[i], true);
    }
}
