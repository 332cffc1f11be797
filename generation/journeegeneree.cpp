/*
 * Draws one fixed day of sales from its own seed, independent of the generator's settings. It
 * first picks the per-kg products of the generated catalogue, then sets ticket sizes to match the
 * day's line total, then draws each ticket's client and weighed lines. All draws share one Hasard
 * in a set order, so changing any step changes every later draw.
 */
#include "generation/journeegeneree.h"

#include "generation/catalogue.h"
#include "generation/hasard.h"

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
    // Example: if the first draws sum to 20,310, single lines are taken from random tickets,
    // skipping those already at 1, until the total is 20,000. The target is reachable because
    // 2,539 tickets hold between 2,539 and 38,085 lines.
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

} // namespace

QList<TicketJournee> journeeGeneree() {
    Hasard hasard(graineJournee);
    const QList<ProduitGenere> produits = produitsAuKilo(hasard);
    const QList<int> tailles = taillesDesTickets(hasard);
    // Tickets are 16 seconds apart from 8:00, so the last one, i = 2,538, falls at 19:16:48.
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
