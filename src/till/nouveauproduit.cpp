/*
 * Makes a new product with a null family, opens the editor on it and waits for the editor to
 * close.
 */
#include "till/nouveauproduit.h"

#include "core/contexteapplication.h"
#include "till/catalogueproduits.h"
#include "till/changerconsommations.h"

void creerProduitHorsCaisse(ContexteApplication& contexte, QWidget* appelant) {
    const std::optional<qlonglong> code = prochainCodeProduit(contexte.BaseDonnees);
    if (!code || !ajouterProduit(contexte.BaseDonnees, *code, QString()))
        return;
    ouvrirEditeurProduit(contexte, appelant, QString::number(*code));
    const std::optional<FicheProduit> fiche = lireProduit(contexte.BaseDonnees, *code);
    // Read again after the editor closes. If that read fails, the product stays, because only a
    // readable empty product is deleted.
    if (fiche && fiche->famille.isNull() && fiche->libelle.isNull())
        supprimerProduit(contexte.BaseDonnees, *code);
}
