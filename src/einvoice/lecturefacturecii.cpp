/*
 * Gathers an invoice's Factur-X content from the database and the shop settings, checking it in
 * order. The checks are the stored per-rate totals, then the seller's required data, then the
 * lines against those totals, then the buyer's name. The first check that fails ends the reading
 * with a French sentence built by sansFichier. An invoice without per-rate totals returns neither
 * an invoice nor a reason.
 */
#include "einvoice/lecturefacturecii.h"

#include "core/contexteapplication.h"
#include "einvoice/acheteurcii.h"
#include "einvoice/lignesfacturecii.h"
#include "einvoice/vendeurcii.h"
#include "printing/donneesfacture.h"

namespace {

// Each rate's base must be the sum of its lines' net amounts, as the invoice stored it.
bool lignesAuxTotaux(const QList<LigneCii>& lignes, const QList<TotauxTVA::Taux>& parTaux) {
    // Only rates present in parTaux are checked; lines with a rate absent from the totals are
    // never compared.
    for (const TotauxTVA::Taux& taux : parTaux) {
        Montant somme;
        for (const LigneCii& ligne : lignes)
            if (ligne.taux == taux.taux)
                somme += ligne.montant;
        // Exact equality: a single cent of difference rejects the invoice.
        if (somme != taux.ht)
            return false;
    }
    return true;
}

QList<TotauxTVA::Taux> signes(QList<TotauxTVA::Taux> parTaux, int signe) {
    for (TotauxTVA::Taux& taux : parTaux)
        if (signe < 0) {
            taux.ht = -taux.ht;
            taux.tva = -taux.tva;
        }
    return parTaux;
}

void completer(FactureCii& facture, const DonneesVendeur& vendeur) {
    facture.vendeur = vendeur.partie;
    facture.tvaSurDebits = vendeur.tvaSurDebits;
    facture.conditionsPaiement = vendeur.conditionsPaiement;
    facture.iban = vendeur.iban;
    facture.notes = vendeur.notes;
}

} // namespace

QString sansFichier(const QString& pourquoi) {
    return QStringLiteral("La facture est enregistrée en PDF simple, sans fichier Factur-X : ") +
           pourquoi;
}

FactureCiiLue lireFactureCii(const ContexteApplication& contexte, const QString& numero) {
    const QSqlDatabase& base = contexte.BaseDonnees;
    QString erreur;
    const auto donnees = lireDonneesFacture(base, numero, 0, &erreur);
    if (!donnees)
        return {std::nullopt, sansFichier(erreur)};
    if (!donnees->totaux || donnees->totaux->parTaux.isEmpty())
        return {};
    const DonneesVendeur vendeur = lireVendeur(contexte);
    const QStringList manquantes = donneesManquantes(vendeur);
    if (!manquantes.isEmpty())
        return {std::nullopt,
                sansFichier(QStringLiteral("il manque %1 (menu Outils, Coordonnées de la "
                                           "boutique…).")
                                .arg(manquantes.join(QStringLiteral(", "))))};
    FactureCii facture;
    facture.numero = numero;
    facture.avoir = donnees->estAvoir();
    // The same sign goes to the totals and to the lines, so both are flipped alike and
    // lignesAuxTotaux compares like with like.
    const int signe = facture.avoir ? 1 : -1;
    // A missing date gives a null QDateTime, and so a null QDate.
    facture.date = donnees->totaux->date.value_or(QDateTime()).date();
    facture.parTaux = signes(donnees->totaux->parTaux, signe);
    const auto lignes = lireLignesCii(base, numero, signe);
    // A failed line query is reported with the same sentence as lines that do not match the
    // totals.
    if (!lignes || !lignesAuxTotaux(*lignes, facture.parTaux))
        return {std::nullopt,
                sansFichier(QStringLiteral("ses lignes ne donnent pas les totaux par taux "
                                           "enregistrés avec elle."))};
    const DonneesAcheteur acheteur = lireAcheteur(base, numero);
    if (acheteur.partie.nom.isEmpty())
        return {std::nullopt, sansFichier(QStringLiteral("le client n'a pas de nom."))};
    facture.lignes = *lignes;
    completer(facture, vendeur);
    facture.acheteur = acheteur.partie;
    facture.livraison = acheteur.livraison;
    facture.categorie = categorieOperation(base, facture.lignes, vendeur.famillesServices);
    // Only a credit note looks up the invoice it cancels; when the journal does not tell, the
    // field stays empty.
    if (facture.avoir)
        facture.factureAnnulee = factureAnnulee(base, numero);
    return {facture, QString()};
}
