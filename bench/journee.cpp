#include "journee.h"

#include "accounts/ajoutpaiement.h"
#include "accounts/facturertickets.h"
#include "accounts/lettrage.h"
#include "catalogue.h"
#include "core/contexteapplication.h"
#include "core/conversion.h"
#include "core/operations.h"
#include "facturation.h"
#include "hasard.h"

#include <chrono>

namespace {

constexpr std::uint32_t graineJournee = 20240613;

QList<ProduitGenere> produitsAuKilo(Hasard& hasard) {
    QList<ProduitGenere> auKilo;
    for (const ProduitGenere& produit : catalogueGenere(hasard))
        if (produit.mesure == QStringLiteral("kg"))
            auKilo.append(produit);
    return auKilo;
}

// Sizes of 1 to 15 lines, then moved one line at a time to reach the day's total.
QList<int> taillesDesTickets(Hasard& hasard) {
    QList<int> tailles;
    int total = 0;
    for (int i = 0; i < ticketsJournee; ++i)
        total += tailles.emplace_back(hasard.entier(1, 15));
    while (total != lignesJournee) {
        int& taille = tailles[hasard.entier(0, ticketsJournee - 1)];
        const int pas = total > lignesJournee ? -1 : 1;
        if (taille + pas >= 1 && taille + pas <= 15) {
            taille += pas;
            total += pas;
        }
    }
    return tailles;
}

class Chrono {
public:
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
    contexte.DateTicket = ticket.moment;
    contexte.LignesAjoutees.clear();
    for (const LigneJournee& ligne : ticket.lignes)
        if (const auto vente = AjouterOperation(contexte, ticket.client, ligne.montant, QString(),
                                                ligne.libelle, tauxComptes);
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
    const auto paiement = ajouterPaiement(
        contexte.BaseDonnees, ticket.client, ticket.moment.toString(QStringLiteral("dd/MM/yyyy")),
        FormatMontant((-facture.totalTtc).euros(), QString()).trimmed(),
        typesPaiement()[rang % typesPaiement().size()]);
    const auto lettrage = paiement.reussi()
                              ? lettrer(contexte.BaseDonnees, {facture.numero}, {paiement.valeur})
                              : Resultat<QString>::echec(paiement.erreur);
    bilan.erreur = lettrage.erreur;
    ++bilan.nombrePaiements;
    return lettrage.reussi();
}

} // namespace

QList<TicketJournee> journeeGeneree() {
    Hasard hasard(graineJournee);
    const QList<ProduitGenere> produits = produitsAuKilo(hasard);
    const QList<int> tailles = taillesDesTickets(hasard);
    const QDateTime ouverture(QDate(2024, 6, 13), QTime(8, 0));
    QList<TicketJournee> tickets;
    for (int i = 0; i < ticketsJournee; ++i) {
        TicketJournee ticket{hasard.entier(1, clientsJournee),
                             ouverture.addSecs(i * 16LL),
                             {},
                             (i + 1) * 6 / 10 > i * 6 / 10};
        for (int ligne = 0; ligne < tailles[i]; ++ligne) {
            const ProduitGenere& produit = hasard.parmi(produits);
            const double poids = quantiteVendue(produit, hasard);
            ticket.lignes.append({-(produit.prix * poids),
                                  texteLigneVente(produit, QStringLiteral("FR4412345678"), poids)});
        }
        tickets.append(ticket);
    }
    return tickets;
}

BilanJournee jouerJournee(ContexteApplication& contexte, const QList<TicketJournee>& tickets) {
    BilanJournee bilan;
    for (int rang = 0; rang < tickets.size(); ++rang) {
        const TicketJournee& ticket = tickets[rang];
        if (!sonner(contexte, ticket, bilan))
            return bilan;
        Resultat<FactureEcrite> facture;
        {
            const Chrono chrono(bilan.factures);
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
