/*
 * Reads and writes the shop's legal data through two tables that pair each settings key with a
 * pointer to a DonneesBoutique member, so reading and writing walk the same list of keys. Text
 * fields go through as they are, and the two yes/no fields are stored as "oui" or "non". The
 * struct's own methods derive the SIREN, the penalty sentence and the list of service families.
 * erreurDonneesBoutique checks the identifiers in a fixed order and returns the message of the
 * first one that fails.
 */
#include "core/donneesboutique.h"

#include "core/identifiants.h"
#include "core/parametreini.h"

#include <array>

namespace {

const QString section = QStringLiteral("boutique");
const QString oui = QStringLiteral("oui");
const QString non = QStringLiteral("non");

struct CleTexte {
    const char* cle;
    QString DonneesBoutique::*champ;
};

// Each entry's key is its name in section "boutique". A new text field of DonneesBoutique needs a
// line here, with the array size raised to match.
const std::array<CleTexte, 15> clesTextes{{
    {"raison sociale", &DonneesBoutique::raisonSociale},
    {"adresse", &DonneesBoutique::adresse},
    {"code postal", &DonneesBoutique::codePostal},
    {"ville", &DonneesBoutique::ville},
    {"pays", &DonneesBoutique::pays},
    {"siret", &DonneesBoutique::siret},
    {"tva intracommunautaire", &DonneesBoutique::tvaIntracom},
    {"forme juridique", &DonneesBoutique::formeJuridique},
    {"capital", &DonneesBoutique::capital},
    {"rcs", &DonneesBoutique::rcs},
    {"iban", &DonneesBoutique::iban},
    {"conditions de paiement", &DonneesBoutique::conditionsPaiement},
    {"escompte", &DonneesBoutique::escompte},
    {"taux des penalites", &DonneesBoutique::tauxPenalites},
    {"familles de services", &DonneesBoutique::famillesServices},
}};

struct CleOuiNon {
    const char* cle;
    bool DonneesBoutique::*champ;
};

// Booleans are written as "oui" or "non". On reading, any value other than exactly "oui" gives
// false.
const std::array<CleOuiNon, 2> clesOuiNon{{
    {"tva sur les debits", &DonneesBoutique::tvaSurDebits},
    {"mentions en pied de facture", &DonneesBoutique::mentionsEnPied},
}};

} // namespace

QString DonneesBoutique::siren() const {
    // Takes the first nine characters of the SIRET once sansEspaces has been applied. An empty
    // SIRET gives an empty SIREN.
    return sansEspaces(siret).left(9);
}

QString DonneesBoutique::phrasePenalites() const {
    // tauxPenalites is put in as written, for example "trois fois le taux d'intérêt légal" by
    // default.
    return QStringLiteral("En cas de retard de paiement, des pénalités au taux de %1 sont "
                          "exigibles, ainsi qu'une indemnité forfaitaire pour frais de "
                          "recouvrement de 40 €.")
        .arg(tauxPenalites);
}

// Pieces are trimmed and empty ones are dropped: "Traiteur; ;Repas " gives ["traiteur", "repas"].
QStringList DonneesBoutique::famillesDeServices() const {
    QStringList familles;
    for (const QString& famille : famillesServices.split(QLatin1Char(';')))
        if (!famille.trimmed().isEmpty())
            familles.append(famille.trimmed().toLower());
    return familles;
}

DonneesBoutique lireDonneesBoutique(const QString& store, const ProgramLocation& programme) {
    DonneesBoutique donnees;
    // The field's current value, its default, is passed as the default, so a missing or empty key
    // leaves it unchanged.
    for (const CleTexte& c : clesTextes)
        donnees.*c.champ = ParametreINI(section, QString::fromUtf8(c.cle), donnees.*c.champ, store,
                                        Lire, programme);
    for (const CleOuiNon& c : clesOuiNon)
        donnees.*c.champ =
            ParametreINI(section, QString::fromUtf8(c.cle), non, store, Lire, programme) == oui;
    return donnees;
}

void ecrireDonneesBoutique(const DonneesBoutique& donnees, const QString& store,
                           const ProgramLocation& programme) {
    // Every key is written, including empty texts and false flags.
    for (const CleTexte& c : clesTextes)
        ParametreINI(section, QString::fromUtf8(c.cle), donnees.*c.champ, store, Ecrire, programme);
    for (const CleOuiNon& c : clesOuiNon)
        ParametreINI(section, QString::fromUtf8(c.cle), donnees.*c.champ ? oui : non, store, Ecrire,
                     programme);
}

QString erreurDonneesBoutique(const DonneesBoutique& donnees) {
    // The order of checks is SIRET, VAT number, VAT number against SIREN, then IBAN. An empty
    // field is skipped.
    if (!donnees.siret.isEmpty() && !siretValide(donnees.siret))
        return QStringLiteral("Le SIRET « %1 » n'est pas valable : il faut quatorze chiffres "
                              "dont le dernier est la clé.")
            .arg(donnees.siret);
    if (!donnees.tvaIntracom.isEmpty() && !tvaIntracomValide(donnees.tvaIntracom))
        return QStringLiteral("Le numéro de TVA intracommunautaire « %1 » n'est pas valable : "
                              "il faut FR, la clé à deux chiffres puis le SIREN.")
            .arg(donnees.tvaIntracom);
    // Applies only when both numbers are given. mid(4) drops "FR" and the two-digit key:
    // "FR12123456789" gives "123456789", which must equal siren().
    if (!donnees.siret.isEmpty() && !donnees.tvaIntracom.isEmpty() &&
        sansEspaces(donnees.tvaIntracom).mid(4) != donnees.siren())
        return QStringLiteral("Le numéro de TVA intracommunautaire ne porte pas le SIREN du "
                              "SIRET.");
    if (!donnees.iban.isEmpty() && !ibanValide(donnees.iban))
        return QStringLiteral("L'IBAN « %1 » n'est pas valable : sa clé ne correspond pas.")
            .arg(donnees.iban);
    return {};
}
