// The text and amount helpers on any text and any double: Remplacer, ChampN,
// NombreOccurrences, the leading-number rule, and the amount and number texts.
#include "core/conversion.h"
#include "entreefuzz.h"

#include <cmath>

namespace {

// An amount text: an optional "-", digits in groups of three parted by blanks, a comma,
// two decimals, a blank and the unit.
bool formeMontant(const QString& texte, const QString& unite) {
    if (!texte.endsWith(QLatin1Char(' ') + unite))
        return false;
    const QString nombre = texte.chopped(unite.size() + 1);
    const qsizetype virgule = nombre.size() - 3;
    if (virgule < 1 || nombre[virgule] != QLatin1Char(',') || !nombre[virgule + 1].isDigit() ||
        !nombre[virgule + 2].isDigit())
        return false;
    const qsizetype debut = nombre.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (qsizetype i = debut; i < virgule; ++i)
        if (!((virgule - i) % 4 == 0 ? nombre[i] == QLatin1Char(' ') && i > debut
                                     : nombre[i].isDigit()))
            return false;
    return true;
}

void montants(double montant) {
    const QString texte = FormatMontant(montant, QStringLiteral("€"));
    verifier(formeMontant(texte, QStringLiteral("€")));
    verifier(TexteEuro(montant) == texte);
    if (std::isfinite(montant) && std::fabs(montant) < 1e13) {
        // What is shown reads back to the amount rounded to the cent.
        QString relu = texte;
        relu.replace(QLatin1Char(','), QLatin1Char('.'));
        verifier(std::fabs(LireNombre(relu) - montant) <= 0.005 + std::fabs(montant) * 1e-14);
    }
    TexteNombre(montant);
    TexteNombreParametre(montant);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const EntreeFuzz entree(donnees, taille);
    const QList<QString> textes = entree.textes(3);
    const QString& texte = textes[0];
    const QString& cherche = textes[1];

    if (cherche.isEmpty())
        verifier(Remplacer(texte, cherche, textes[2]) == texte);
    else
        Remplacer(texte, cherche, textes[2]);
    const int occurrences = NombreOccurrences(texte, cherche);
    verifier(occurrences >= 0 && (cherche.isEmpty() || occurrences <= texte.size()));
    for (int n = -1; n <= occurrences + 2; ++n) {
        const QString champ = ChampN(texte, cherche, n);
        verifier(champ.size() <= texte.size());
        if (n < 1 || n > occurrences + 1)
            verifier(champ.isEmpty());
    }

    const double lu = LireNombre(texte);
    verifier(std::isfinite(lu));
    montants(lu);
    montants(entree.reel());
    return 0;
}
