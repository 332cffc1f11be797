/*
 * Writes the generated shop in a fixed order of draws from one Hasard: catalogue, clients numbered
 * from 1, then tickets until the requested line count. Each ticket goes to Facturation with its
 * client, date and total. Chronologie spreads the expected number of tickets over time from the
 * first date. Facturation shares the same Hasard and turns tickets into invoices, payments and
 * matchings, whose counts end up in the bilan. Any failed write stops the fill at once.
 */
#include "generation/remplissage.h"

#include "generation/clientsgeneres.h"
#include "generation/ecrituresbase.h"

#include <algorithm>

namespace {

// Here it only sizes the chronology: 1,000,000 lines give 125,000 expected tickets.
constexpr qint64 lignesParTicket = 8; // the mean of 1 to 15

int nombreClients(const ReglagesGeneration& reglages) {
    if (reglages.clients > 0)
        return reglages.clients;
    // Example: 1,000,000 lines give 10,000 clients, while 50 lines give 0, which is raised to 1.
    return static_cast<int>(std::max<qint64>(reglages.lignes / 100, 1));
}

} // namespace

Remplissage::Remplissage(EcrituresBase& ecritures, const ReglagesGeneration& reglages)
    : m_ecritures(ecritures), m_hasard(reglages.graine), m_lignes(reglages.lignes),
      m_clients(nombreClients(reglages)),
      m_chronologie(QDate(2016, 1, 4), reglages.lignes / lignesParTicket),
      m_facturation(ecritures, m_hasard) {}

bool Remplissage::remplir(BilanGeneration& bilan) {
    if (!ecrireCatalogue() || !ecrireClients())
        return false;
    bilan.produits = m_catalogue.size();
    bilan.clients = m_clients;
    while (bilan.lignes < m_lignes) {
        // Sizes are capped by the lines left, so the last ticket lands exactly on m_lignes. With 3
        // lines left, the size is drawn from 1 to 3.
        const auto reste = static_cast<int>(std::min<qint64>(m_lignes - bilan.lignes, 15));
        if (!ecrireTicket(m_hasard.entier(1, reste), bilan))
            return false;
    }
    bilan.factures = m_facturation.bilan().factures;
    bilan.ticketsFactures = m_facturation.bilan().ticketsFactures;
    bilan.paiements = m_facturation.bilan().paiements;
    bilan.lettrages = m_facturation.bilan().lettrages;
    return true;
}

bool Remplissage::ecrireCatalogue() {
    m_catalogue = catalogueGenere(m_hasard);
    // all_of stops at the first failed insert, leaving the remaining products unwritten.
    return std::all_of(m_catalogue.cbegin(), m_catalogue.cend(),
                       [this](const ProduitGenere& p) { return m_ecritures.ajouterProduit(p); });
}

bool Remplissage::ecrireClients() {
    for (int numero = 1; numero <= m_clients; ++numero) {
        if (!m_ecritures.ajouterClient(clientGenere(numero, m_hasard)))
            return false;
    }
    return true;
}

// Every line of a ticket carries the ticket's moment; its amount is not rounded.
bool Remplissage::ecrireTicket(int nombreLignes, BilanGeneration& bilan) {
    m_chronologie.avancer(m_hasard);
    const int client = choisirClient();
    const QString& date = m_chronologie.texte();
    double somme = 0;
    for (int ligne = 0; ligne < nombreLignes; ++ligne) {
        const ProduitGenere& produit = m_hasard.parmi(m_catalogue);
        const double quantite = quantiteVendue(produit, m_hasard);
        const double prix = -(produit.prix * quantite);
        const QString code = codeBete(produit);
        if (!m_ecritures.ajouterLigne(client, date, prix, texteLigneVente(produit, code, quantite),
                                      code))
            return false;
        somme += prix;
    }
    bilan.lignes += nombreLignes;
    ++bilan.tickets;
    // somme is the sum of the unrounded, negative line amounts.
    return m_facturation.ticketEcrit(client, date, m_chronologie.moment(), somme);
}

// A few clients (restaurants, regulars) buy far more often than the others.
int Remplissage::choisirClient() {
    // Squaring the draw packs the results low: any draw below 0.5 lands in the first quarter of
    // the clients. With 10,000 clients, a draw of 0.3 gives 1 + 900, client 901. Since the draw is
    // below 1, the result stays between 1 and m_clients.
    const double tirage = m_hasard.reel();
    return 1 + static_cast<int>(tirage * tirage * m_clients);
}

// Each traced family shows the code of the animal being cut, which changes now and then.
const QString& Remplissage::codeBete(const ProduitGenere& produit) {
    QString& code = m_codesBete[produit.famille];
    // A non-traced family keeps an empty code in the map. A traced one gets its first code on
    // first use, then a new one with a 1% chance per line.
    if (produit.tracable && (code.isEmpty() || m_hasard.chance(0.01))) {
        const int eleveur = m_hasard.entier(10, 99);
        // The code is FR, a breeder number from 10 to 99, then eight zero-padded digits: 42 and
        // 1234 give FR4200001234.
        code = QStringLiteral("FR%1%2").arg(eleveur).arg(m_hasard.entier(0, 99'999'999), 8, 10,
                                                         QLatin1Char('0'));
    }
    return code;
}
