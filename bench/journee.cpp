/*
 * Replays a generated day through the program's own writers and times each kind of operation
 * separately. For each ticket in order, sonner writes its lines, facturerTickets invoices that
 * ticket's moment, and payer records a payment and matches it when the ticket is paid. Each Chrono
 * adds its scope's elapsed time to one field of the BilanJournee, so only the calls inside that
 * scope are counted. The first failure stores its message in the bilan and ends the day early,
 * keeping the times accumulated so far.
 */
#include "journee.h"

#include "accounts/ajoutpaiement.h"
#include "accounts/facturertickets.h"
#include "accounts/lettrage.h"
#include "core/contexteapplication.h"
#include "core/conversion.h"
#include "core/operations.h"
#include "generation/facturation.h"

#include <chrono>

namespace {

class Chrono {
public:
    // Timing starts at construction and the elapsed seconds are added in the destructor, so an
    // early return inside the scope is still counted.
    explicit Chrono(double& cumul) : m_cumul(cumul), m_debut(std::chrono::steady_clock::now()) {}
    ~Chrono() {
        m_cumul +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_debut).count();
    }

private:
    double& m_cumul;
    std::chrono::steady_clock::time_point m_debut;
};

bool sonner(ContexteApplication& contexte, const TicketJournee& ticket, BilanJournee& bilan) {
    const Chrono chrono(bilan.lignes);
    // AjouterOperation reads the ticket's moment from the shared context; LignesAjoutees is
    // cleared so nothing from the previous ticket remains.
    contexte.DateTicket = ticket.moment;
    contexte.LignesAjoutees.clear();
    for (const LigneJournee& ligne : ticket.lignes)
        if (const auto vente = AjouterOperation(contexte, ticket.client, ligne.montant, QString(),
                                                ligne.libelle, tauxReduit);
            !vente.reussi()) {
            bilan.erreur = vente.erreur;
            return false;
        }
    return true;
}

// The amount due typed as the invoice list shows it, "1 234,50".
bool payer(ContexteApplication& contexte, const TicketJournee& ticket, const FactureEcrite& facture,
           int rang, BilanJournee& bilan) {
    const Chrono chrono(bilan.paiements);
    // The invoice total is negated to give the amount due. The payment type cycles with the
    // ticket's rank, e.g. with four types rank 5 takes index 1.
    const auto paiement = ajouterPaiement(
        contexte.BaseDonnees, ticket.client, ticket.moment.toString(QStringLiteral("dd/MM/yyyy")),
        FormatMontant((-facture.totalTtc).euros(), QString()).trimmed(),
        typesPaiement()[rang % typesPaiement().size()]);
    // When the payment fails, matching is skipped and the payment's error is carried on, so the
    // single check below covers both steps.
    const auto lettrage = paiement.reussi()
                              ? lettrer(contexte.BaseDonnees, {facture.numero}, {paiement.valeur})
                              : Resultat<QString>::echec(paiement.erreur);
    // The error is taken whatever the outcome. nombrePaiements counts attempts, failed ones
    // included.
    bilan.erreur = lettrage.erreur;
    ++bilan.nombrePaiements;
    return lettrage.reussi();
}

} // namespace

BilanJournee jouerJournee(ContexteApplication& contexte, const QList<TicketJournee>& tickets) {
    BilanJournee bilan;
    for (int rang = 0; rang < tickets.size(); ++rang) {
        const TicketJournee& ticket = tickets[rang];
        if (!sonner(contexte, ticket, bilan))
            return bilan;
        Resultat<FactureEcrite> facture;
        {
            const Chrono chrono(bilan.factures);
            // Each ticket is invoiced alone, by its single moment, right after it is rung up.
            facture = facturerTickets(contexte.BaseDonnees, ticket.client, {ticket.moment});
        }
        if (!facture.reussi()) {
            bilan.erreur = facture.erreur;
            return bilan;
        }
        if (ticket.paye && !payer(contexte, ticket, facture.valeur, rang, bilan))
            return bilan;
    }
    return bilan;
}
