/*
 * Writes a party as a CII element through RedactionCii, each optional part only when its field is
 * not empty. The address element and its country are always written.
 */
#include "einvoice/partiecii.h"

#include "einvoice/redactioncii.h"

namespace {

void ecrireAdresse(RedactionCii& r, const PartieCii& partie) {
    static const QString lignes[] = {QStringLiteral("ram:LineOne"), QStringLiteral("ram:LineTwo"),
                                     QStringLiteral("ram:LineThree")};
    r.ouvrir(QStringLiteral("ram:PostalTradeAddress"));
    if (!partie.codePostal.isEmpty())
        r.texte(QStringLiteral("ram:PostcodeCode"), partie.codePostal);
    // Street lines beyond the third are dropped, since only LineOne to LineThree exist.
    for (qsizetype i = 0; i < partie.adresse.size() && i < 3; ++i)
        r.texte(lignes[i], partie.adresse[i]);
    if (!partie.ville.isEmpty())
        r.texte(QStringLiteral("ram:CityName"), partie.ville);
    r.texte(QStringLiteral("ram:CountryID"), partie.pays);
    r.fermer();
}

} // namespace

void ecrirePartie(RedactionCii& r, const QString& balise, const PartieCii& partie) {
    r.ouvrir(balise);
    // Children come in a fixed order: global ID, name, legal organization, address, tax
    // registration.
    if (!partie.siret.isEmpty())
        r.identifiant(QStringLiteral("ram:GlobalID"), partie.siret, QStringLiteral("0009"));
    if (!partie.nom.isEmpty())
        r.texte(QStringLiteral("ram:Name"), partie.nom);
    if (!partie.siren.isEmpty()) {
        r.ouvrir(QStringLiteral("ram:SpecifiedLegalOrganization"));
        r.identifiant(QStringLiteral("ram:ID"), partie.siren, QStringLiteral("0002"));
        r.fermer();
    }
    ecrireAdresse(r, partie);
    if (!partie.tva.isEmpty()) {
        r.ouvrir(QStringLiteral("ram:SpecifiedTaxRegistration"));
        r.identifiant(QStringLiteral("ram:ID"), partie.tva, QStringLiteral("VA"));
        r.fermer();
    }
    r.fermer();
}
