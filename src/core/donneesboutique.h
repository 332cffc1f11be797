#pragma once

#include "core/programlocation.h"

#include <QString>
#include <QStringList>

// The shop's legal data, section "boutique" of the settings file: what an invoice to a
// company must state about its seller. An empty text means "not given".
struct DonneesBoutique {
    QString raisonSociale;
    QString adresse;
    QString codePostal;
    QString ville;
    QString pays = QStringLiteral("FR");
    QString siret;
    QString tvaIntracom;
    QString formeJuridique;
    QString capital;
    QString rcs;
    QString iban;
    QString conditionsPaiement;
    // The early-payment discount terms that an invoice to a company states.
    QString escompte = QStringLiteral("Pas d'escompte pour paiement anticipé.");
    // The late-payment penalty rate, in words or as a percentage.
    QString tauxPenalites = QStringLiteral("trois fois le taux d'intérêt légal");
    // The product families sold as services (a caterer's service), separated by ";".
    QString famillesServices;
    bool tvaSurDebits = false;
    // The legal mentions are printed at the foot of each invoice page, for a letterhead
    // that does not carry them.
    bool mentionsEnPied = false;

    // The first nine digits of the SIRET; empty without a SIRET.
    QString siren() const;
    // The legal sentence on late payment, with the penalty rate and the fixed €40
    // recovery indemnity.
    QString phrasePenalites() const;
    // The families of famillesServices, in lower case.
    QStringList famillesDeServices() const;
};

// Reads section "boutique" of the settings store `store`; a missing or empty key keeps
// the default above (so an emptied discount sentence prints the default one again).
DonneesBoutique lireDonneesBoutique(const QString& store,
                                    const ProgramLocation& programme = ProgramLocation::current());
void ecrireDonneesBoutique(const DonneesBoutique& donnees, const QString& store,
                           const ProgramLocation& programme = ProgramLocation::current());

// The first wrong identifier (SIRET, intra-EU VAT number, IBAN) as a French sentence
// naming its field; empty when every one given is right.
QString erreurDonneesBoutique(const DonneesBoutique& donnees);
