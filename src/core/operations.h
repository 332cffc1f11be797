#pragma once

#include "core/contexteapplication.h"
#include "core/resultat.h"
#include "core/tva.h"

#include <QString>

// Appends one line to the current ticket (DateTicket) of client `numeroClient`, sold at
// the VAT rate `taux`, and puts its id in front of LignesAjoutees. The animal code typed,
// already in the text's first line, is also kept apart (null when none was typed). The row
// is durable when this succeeds; on failure nothing is added, LignesAjoutees is unchanged
// and the result says why.
Resultat<void> AjouterOperation(ContexteApplication& contexte, int numeroClient, double montant,
                                const QString& codePaiement, const QString& libelle, TauxTVA taux,
                                const QString& codeBete = QString());

// Prepares AjouterOperation's statement ahead of its first use, when the database is open.
void preparerAjoutOperation(ContexteApplication& contexte);

// The payment code as stored: its first three characters filled with blanks to three.
QString codePaiementStocke(const QString& codePaiement);
