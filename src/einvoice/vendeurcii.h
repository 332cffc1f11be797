#pragma once

#include "einvoice/facturecii.h"

class ContexteApplication;

// The shop as seller, from section "boutique" of the settings file: legal name, address,
// SIRET (its first nine digits are the SIREN), VAT number; with the payment terms, the
// IBAN, VAT on debits and the legal notes every invoice to a company carries.
struct DonneesVendeur {
    PartieCii partie;
    QString conditionsPaiement;
    QString iban;
    bool tvaSurDebits = false;
    QList<NoteCii> notes;
    QStringList famillesServices; // the product families sold as services
};

DonneesVendeur lireVendeur(const ContexteApplication& contexte);

// What the Factur-X file needs and the settings lack, each as the sentence names it
// ("le SIRET de la boutique"); empty when nothing lacks.
QStringList donneesManquantes(const DonneesVendeur& vendeur);
