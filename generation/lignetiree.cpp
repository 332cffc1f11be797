/*
 * Writes one random sale line for a given client and date. It draws a catalogue product and a
 * quantity for it, and stores the negated price times quantity. The fixed animal code is used both
 * in the label and as the line's code.
 */
#include "generation/lignetiree.h"

#include "generation/catalogue.h"
#include "generation/ecrituresbase.h"
#include "generation/hasard.h"

std::optional<double> ecrireLigneTiree(EcrituresBase& ecritures,
                                       const QList<ProduitGenere>& catalogue, int client,
                                       const QString& date, Hasard& hasard) {
    const ProduitGenere& produit = hasard.parmi(catalogue);
    const double quantite = quantiteVendue(produit, hasard);
    const double montant = -(produit.prix * quantite);
    const QString code = QStringLiteral("FR1234567890");
    if (!ecritures.ajouterLigne(client, date, montant, texteLigneVente(produit, code, quantite),
                                code))
        return std::nullopt;
    return montant;
}
