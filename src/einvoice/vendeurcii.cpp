/*
 * Builds the seller's CII data from the shop settings and lists which required parts are missing.
 * lireVendeur reads the address text first, then lets the separate postcode and city settings
 * override what that text gave. The SIREN is taken from the first nine characters of the SIRET.
 * donneesManquantes checks four fields, and lireFactureCii makes no Factur-X file when any of them
 * is empty.
 */
#include "einvoice/vendeurcii.h"

#include "core/contexteapplication.h"
#include "core/donneesboutique.h"
#include "core/identifiants.h"
#include "einvoice/adressecii.h"

namespace {

// The legal form, capital and registration, as one note: "SARL au capital de 8000 €,
// RCS Paris 123 456 789".
QString mentionsLegales(const DonneesBoutique& boutique) {
    QStringList parties;
    // With only the RCS set, the result has no leading comma. Form and capital without an RCS give
    // "SARL au capital de 8000 €".
    if (!boutique.formeJuridique.isEmpty())
        parties.append(boutique.formeJuridique);
    if (!boutique.capital.isEmpty())
        parties.append(QStringLiteral("au capital de %1 €").arg(boutique.capital));
    QString mention = parties.join(QLatin1Char(' '));
    if (!boutique.rcs.isEmpty())
        mention += (mention.isEmpty() ? QString() : QStringLiteral(", ")) + boutique.rcs;
    return mention;
}

// The notes of the printed page's legal sentences, in the shop's own words.
QList<NoteCii> notes(const DonneesBoutique& boutique) {
    QList<NoteCii> notes;
    const QString legales = mentionsLegales(boutique);
    if (!legales.isEmpty())
        notes.append({QStringLiteral("REG"), legales});
    // The PMD, PMT and AAB notes are always added, even when the shop's sentence is empty; only
    // REG and TXD depend on the settings.
    notes.append({QStringLiteral("PMD"), boutique.phrasePenalites()});
    notes.append({QStringLiteral("PMT"),
                  QStringLiteral("Indemnité forfaitaire pour frais de recouvrement en cas de "
                                 "retard de paiement : 40 €.")});
    notes.append({QStringLiteral("AAB"), boutique.escompte});
    if (boutique.tvaSurDebits)
        notes.append({QStringLiteral("TXD"), QStringLiteral("TVA acquittée sur les débits.")});
    return notes;
}

} // namespace

DonneesVendeur lireVendeur(const ContexteApplication& contexte) {
    const DonneesBoutique boutique =
        lireDonneesBoutique(contexte.FichierParametres, contexte.programme());
    DonneesVendeur vendeur;
    PartieCii& partie = vendeur.partie;
    partie.nom = boutique.raisonSociale.trimmed();
    lireAdresse(boutique.adresse, partie);
    if (!boutique.codePostal.trimmed().isEmpty())
        partie.codePostal = boutique.codePostal.trimmed();
    if (!boutique.ville.trimmed().isEmpty())
        partie.ville = boutique.ville.trimmed();
    // An empty country setting leaves pays empty rather than "FR".
    partie.pays = boutique.pays.trimmed().toUpper();
    partie.siret = sansEspaces(boutique.siret);
    // An empty SIRET gives an empty SIREN; a SIRET shorter than nine characters is taken whole.
    partie.siren = partie.siret.left(9);
    partie.tva = sansEspaces(boutique.tvaIntracom);
    vendeur.conditionsPaiement = boutique.conditionsPaiement.trimmed();
    vendeur.iban = sansEspaces(boutique.iban);
    vendeur.tvaSurDebits = boutique.tvaSurDebits;
    vendeur.notes = notes(boutique);
    vendeur.famillesServices = boutique.famillesDeServices();
    return vendeur;
}

QStringList donneesManquantes(const DonneesVendeur& vendeur) {
    QStringList manquantes;
    // Postcode, city and street lines are not checked here.
    if (vendeur.partie.siret.isEmpty())
        manquantes.append(QStringLiteral("le SIRET de la boutique"));
    if (vendeur.partie.nom.isEmpty())
        manquantes.append(QStringLiteral("sa raison sociale"));
    if (vendeur.partie.tva.isEmpty())
        manquantes.append(QStringLiteral("son numéro de TVA intracommunautaire"));
    if (vendeur.conditionsPaiement.isEmpty())
        manquantes.append(QStringLiteral("ses conditions de paiement"));
    return manquantes;
}
