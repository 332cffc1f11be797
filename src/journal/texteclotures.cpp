/*
 * Turns a closing into the text lines shown for it: a title from its kind and period, then its
 * counts, per-rate VAT bases, totals, grand totals, journal entry and the shop key's fingerprint.
 * texteEmpreinteBoutique supplies that fingerprint from the key file, and it loads a key only when
 * the file already exists.
 */
#include "journal/texteclotures.h"

#include "journal/clesignature.h"

#include <QFileInfo>

namespace {

// A kind other than the three known ones is shown as its raw value, so an unexpected closing still
// gets a title.
QString genreEnClair(const QString& genre) {
    if (genre == clotureJour)
        return QStringLiteral("Jour");
    if (genre == clotureMois)
        return QStringLiteral("Mois");
    if (genre == clotureAnnee)
        return QStringLiteral("Année");
    return genre;
}

QString ligneCompte(const QString& libelle, const TotauxCloture::Compte& compte) {
    return QStringLiteral("%1 : %2, %3")
        .arg(libelle)
        .arg(compte.nombre)
        .arg(compte.montant.texte());
}

// One line per rate, in the map's key order; an empty map yields no lines, leaving only the blank
// separator that lignesCloture appends.
QStringList lignesTaux(const TotauxCloture& totaux) {
    QStringList lignes;
    for (const auto& [taux, base] : totaux.parTaux)
        lignes << QStringLiteral("TVA %1 : base HT %2, TVA %3")
                      .arg(taux.texte(), base.ht.texte(), base.tva.texte());
    return lignes;
}

} // namespace

QString titreCloture(const Cloture& cloture) {
    return genreEnClair(cloture.genre) + QLatin1Char(' ') + cloture.periode;
}

QStringList lignesCloture(const Cloture& cloture, const QString& empreinteCle) {
    const TotauxCloture& t = cloture.totaux;
    // Each group ends with an empty string, which becomes a blank line between groups when the
    // lines are shown or printed.
    QStringList lignes{QStringLiteral("Clôture : %1").arg(titreCloture(cloture)), QString()};
    lignes << ligneCompte(QStringLiteral("Lignes enregistrées (total TTC)"), t.ventes)
           << ligneCompte(QStringLiteral("Annulations"), t.annulations)
           << ligneCompte(QStringLiteral("Factures"), t.factures)
           << ligneCompte(QStringLiteral("Avoirs"), t.avoirs)
           << ligneCompte(QStringLiteral("Paiements"), t.paiements) << QString();
    lignes << lignesTaux(t) << QString();
    // The period totals are recomputed from the per-rate bases (TTC = HT + TVA) rather than read
    // from a stored value.
    lignes << QStringLiteral("Total HT : %1").arg(t.totalHt().texte())
           << QStringLiteral("Total TVA : %1").arg(t.totalTva().texte())
           << QStringLiteral("Total TTC : %1").arg(t.totalTtc().texte()) << QString();
    lignes << QStringLiteral("Grand total HT : %1").arg(t.grandTotalHt.texte())
           << QStringLiteral("Grand total TTC : %1").arg(t.grandTotalTtc.texte()) << QString();
    lignes
        << QStringLiteral("Entrée du journal n° %1 du %2").arg(cloture.sequence).arg(cloture.moment)
        << QStringLiteral("Empreinte de la clé de la boutique : %1").arg(empreinteCle);
    return lignes;
}

// The existence check comes first because chargerOuCreer is otherwise free to make a key, and the
// fingerprint of a key made just now would name a key that signed nothing.
QString texteEmpreinteBoutique() {
    const QString fichier = fichierCleBoutique();
    if (!QFileInfo::exists(fichier))
        return QStringLiteral("aucune clé (aucune archive signée)");
    const auto cle = CleSignature::chargerOuCreer(fichier);
    if (!cle.reussi())
        return QStringLiteral("clé illisible (%1)").arg(cle.erreur);
    return empreinteCle(cle.valeur->clePublique());
}
