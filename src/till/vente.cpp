#include "vente.h"

#include "conversion.h"

namespace {

const QString separateurEtiquette = QStringLiteral("|");

double nombreDuChamp(const QString& etiquette, int champ) {
    return LireNombre(Remplacer(ChampN(etiquette, separateurEtiquette, champ), QStringLiteral(","),
                                QStringLiteral(".")));
}

} // namespace

QString ligne1Vente(const QString& caption, const QString& codeBete) {
    QString uneLigne = caption;
    uneLigne.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    uneLigne.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return uneLigne + QLatin1Char(' ') + codeBete;
}

QString ligne2Vente(double quantite, const QString& etiquette) {
    const QString prix = ChampN(etiquette, separateurEtiquette, 1);
    const QString unite = ChampN(etiquette, separateurEtiquette, 2);
    return TexteNombre(quantite) + unite + QStringLiteral(" x ") + prix + QStringLiteral("(€ht/") +
           unite + QStringLiteral(") = ") + TexteEuro(prixEtiquette(etiquette) * quantite) +
           QStringLiteral(" ht");
}

QString libelleVente(const QString& ligne1, const QString& ligne2) {
    return ligne1 + QStringLiteral("\r\n") + ligne2;
}

double prixEtiquette(const QString& etiquette) {
    return nombreDuChamp(etiquette, 1);
}

double tauxEtiquette(const QString& etiquette) {
    return nombreDuChamp(etiquette, 4);
}

double lireQuantite(QString& texteAfficheur) {
    texteAfficheur.replace(QLatin1Char(','), QLatin1Char('.'));
    texteAfficheur.remove(QLatin1Char(' '));
    texteAfficheur.remove(QStringLiteral("€"));
    return LireNombre(texteAfficheur);
}

QString texteTotal(double totaldu) {
    return TexteEuro(totaldu) + QStringLiteral("ttc");
}
