#include "till/quantiteetiquette.h"

#include <cmath>

namespace {

qint64 centimesHt(double prixHt, double quantite) {
    return Montant::depuisEuros(prixHt * quantite).centimes();
}

// The shortest quantity, to the thousandth or finer, whose amount excluding VAT rounds
// to `cible` cents and stays clear of the half cent, so that the amount stored and read
// back rounds the same way.
std::optional<double> quantitePourHt(qint64 cible, double prixHt) {
    const double exacte = static_cast<double>(cible) / 100 / prixHt;
    for (int decimales = 3; decimales <= 9; ++decimales) {
        const double echelle = std::pow(10.0, decimales);
        const double quantite = std::round(exacte * echelle) / echelle;
        const double ecart = std::fabs(prixHt * quantite * 100 - static_cast<double>(cible));
        if (centimesHt(prixHt, quantite) == cible && ecart < 0.4)
            return quantite;
    }
    return std::nullopt;
}

} // namespace

qint64 centimesHtPourTtc(qint64 centimesTtc, TauxTVA taux) {
    const qint64 estime = centimesTtc * 10000 / (10000 + taux.centiemes());
    qint64 retenu = estime - 2;
    for (qint64 ht = estime - 2; ht <= estime + 2; ++ht) {
        const qint64 ttc = taux.ttc(Montant::depuisCentimes(ht)).centimes();
        if (ttc == centimesTtc)
            return ht;
        if (ttc < centimesTtc)
            retenu = ht;
    }
    return retenu;
}

std::optional<double> quantiteEtiquette(const Etiquette& etiquette, double prixHt, TauxTVA taux) {
    if (etiquette.valeur <= 0)
        return std::nullopt;
    if (etiquette.nature == NatureEtiquette::poids)
        return static_cast<double>(etiquette.valeur) / 1000;
    if (!(prixHt > 0))
        return std::nullopt;
    return quantitePourHt(centimesHtPourTtc(etiquette.valeur, taux), prixHt);
}
