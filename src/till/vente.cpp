/*
 * Builds the texts of a sale line and reads product tags and typed quantities. lireEtiquette
 * splits a tag once into its fields. ligne1Vente and ligne2Vente make the two tape lines from a
 * button caption and those fields, and libelleVente joins the two lines as they are stored.
 * Numbers in tags and on the display may use a decimal comma, which is turned into a point before
 * LireNombre reads them.
 */
#include "till/vente.h"

#include "core/conversion.h"

namespace {

const QString separateurEtiquette = QStringLiteral("|");

// The comma becomes a point first, so "25,9 €ht " reads as 25.9.
double nombreDuChamp(const QString& champ) {
    return LireNombre(Remplacer(champ, QStringLiteral(","), QStringLiteral(".")));
}

} // namespace

QString ligne1Vente(const QString& caption, const QString& codeBete) {
    QString uneLigne = caption;
    // CR LF is replaced before a lone LF, so "Entre\r\ncôte" gives one blank rather than two.
    uneLigne.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    uneLigne.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return uneLigne + QLatin1Char(' ') + codeBete;
}

TarifProduit lireEtiquette(const QString& etiquette) {
    TarifProduit tarif;
    // Price and unit keep their surrounding blanks, because ligne2Vente prints them as they stand;
    // only the code is trimmed.
    tarif.champPrix = ChampN(etiquette, separateurEtiquette, 1);
    tarif.champUnite = ChampN(etiquette, separateurEtiquette, 2);
    tarif.code = ChampN(etiquette, separateurEtiquette, 3).trimmed();
    tarif.prix = nombreDuChamp(tarif.champPrix);
    const QString champTaux = ChampN(etiquette, separateurEtiquette, 4);
    // A blank or empty rate field leaves taux empty, so the line is sold at the shop's default
    // rate.
    if (!champTaux.trimmed().isEmpty())
        tarif.taux = TauxTVA::depuisPourcent(nombreDuChamp(champTaux));
    return tarif;
}

QString ligne2Vente(double quantite, const TarifProduit& tarif) {
    // For quantity 1.5 and the tag "25,9 €ht | kg | 7": the unit price is 25.9, and the total 1.5
    // × 25.9 = 38.85 is formatted by TexteEuro.
    return TexteNombre(quantite) + tarif.champUnite + QStringLiteral(" x ") + tarif.champPrix +
           QStringLiteral("(€ht/") + tarif.champUnite + QStringLiteral(") = ") +
           TexteEuro(tarif.prix * quantite) + QStringLiteral(" ht");
}

QString libelleVente(const QString& ligne1, const QString& ligne2) {
    return ligne1 + QStringLiteral("\r\n") + ligne2;
}

double lireQuantite(QString& texteAfficheur) {
    // The caller's string is rewritten in place, so the display keeps the cleaned text that was
    // read.
    texteAfficheur.replace(QLatin1Char(','), QLatin1Char('.'));
    texteAfficheur.remove(QLatin1Char(' '));
    texteAfficheur.remove(QStringLiteral("€"));
    return LireNombre(texteAfficheur);
}

QString texteTotal(Montant totaldu) {
    return totaldu.texte() + QStringLiteral("ttc");
}
