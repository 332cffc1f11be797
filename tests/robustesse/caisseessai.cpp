/*
 * Drives a till through the program's own writing functions with a seeded generator. ouvrirTicket
 * sets the client and ticket date on the shared context, sonner adds a random sale line, and
 * annulerFrappe deletes the newest line kept. The invoicing and payment helpers bill open tickets
 * and match payments to an invoice. Each write that succeeds is reported through rapporter, and
 * failures are reported as one-line errors.
 */
#include "caisseessai.h"

#include "accounts/ajoutpaiement.h"
#include "accounts/comptequeries.h"
#include "accounts/facturertickets.h"
#include "accounts/lettrage.h"
#include "core/montant.h"
#include "core/operations.h"
#include "rapports.h"
#include "till/ticket.h"
#include "till/vente.h"

namespace {

struct ProduitEssai {
    const char* caption;
    const char* etiquette;
};

const ProduitEssai produitsEssai[] = {
    {"Entrecôte", "25,9 €ht | kg | 3 | 5,5"},
    {"Steak haché", "12,35 €ht | kg | 7 | 5,5"},
    {"Saucisse", "1,2 €ht | pièce | 9 | 20"},
    {"Rôti de porc", "14,99 €ht | kg | 11 | 5,5"},
};

void rapporterErreur(const QString& texte) {
    // Newlines are flattened so each report stays on one line.
    rapporter(QStringLiteral("erreur ") +
              QString(texte).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

} // namespace

CaisseEssai::CaisseEssai(ContexteApplication& contexte, unsigned graine)
    : m_contexte(contexte), m_hasard(graine) {}

void CaisseEssai::ouvrirTicket(int client, const QDateTime& date) {
    m_client = client;
    // AjouterOperation reads the ticket date from the shared context and fills LignesAjoutees, so
    // both are reset for the new ticket.
    m_contexte.DateTicket = date;
    m_contexte.LignesAjoutees.clear();
    m_lignes.clear();
}

void CaisseEssai::sonner() {
    const ProduitEssai& produit = produitsEssai[std::uniform_int_distribution<int>(
        0, std::size(produitsEssai) - 1)(m_hasard)];
    const TarifProduit tarif = lireEtiquette(QString::fromUtf8(produit.etiquette));
    // Quantity from 0.001 to 3 in thousandths: a draw of 1500 gives 1.5. The line's amount is
    // passed as minus price times quantity.
    const double quantite = std::uniform_int_distribution<int>(1, 3000)(m_hasard) / 1000.0;
    const QString libelle =
        libelleVente(ligne1Vente(QString::fromUtf8(produit.caption), QStringLiteral("FR12")),
                     ligne2Vente(quantite, tarif));
    const Resultat<void> ligne = AjouterOperation(m_contexte, m_client, -(tarif.prix * quantite),
                                                  QString(), libelle, tauxReduit);
    if (!ligne.reussi()) {
        rapporterErreur(ligne.erreur);
        return;
    }
    const qint64 id = m_contexte.LignesAjoutees.first();
    m_lignes.append(id);
    rapporter(QStringLiteral("ligne %1").arg(id));
}

void CaisseEssai::annulerFrappe() {
    if (m_lignes.isEmpty())
        return;
    const qint64 id = m_lignes.takeLast();
    // The id leaves m_lignes even when the deletion is not reported as done.
    if (supprimerOperation(m_contexte.BaseDonnees, id) == Suppression::faite)
        rapporter(QStringLiteral("supprimee %1").arg(id));
}

QString CaisseEssai::facturer(int client, const QList<QDateTime>& tickets) {
    const auto facture = facturerTickets(m_contexte.BaseDonnees, client, tickets);
    if (!facture.reussi()) {
        rapporterErreur(facture.erreur);
        return {};
    }
    rapporter(QStringLiteral("facture %1 %2")
                  .arg(facture.valeur.numero)
                  .arg(facture.valeur.totalHt.centimes()));
    return facture.valeur.numero;
}

QString CaisseEssai::facturerTout(int client) {
    const auto tickets = ticketsOuverts(m_contexte.BaseDonnees, client);
    if (!tickets) {
        rapporterErreur(QStringLiteral("liste des tickets illisible"));
        return {};
    }
    QList<QDateTime> ouverts;
    for (const TicketClient& ticket : *tickets)
        ouverts.append(ticket.moment());
    // With no open ticket nothing is invoiced and the result is empty.
    return ouverts.isEmpty() ? QString() : facturer(client, ouverts);
}

void CaisseEssai::payerEtLettrer(int client, const QString& facture, int parts) {
    const auto factures = facturesDuClient(m_contexte.BaseDonnees, client);
    if (!factures)
        return;
    qint64 du = 0;
    for (const FactureClient& ligne : *factures)
        if (ligne.numero == facture)
            du = -Montant::depuisEuros(ligne.totalTtc).centimes();
    QList<qint64> paiements;
    for (int part = 0; part < parts; ++part) {
        // Every part but the last gets du / parts, and the last takes the rest, so the parts sum
        // to du: 1001 cents in 2 parts gives 500 and 501.
        const qint64 montant = part + 1 < parts ? du / parts : du - du / parts * (parts - 1);
        // The type F plus the invoice number ties the payment to that invoice, as
        // fautesLettragesEntiers expects.
        const auto paiement =
            ajouterPaiement(m_contexte.BaseDonnees, client, QStringLiteral("16/03/2005"),
                            Montant::depuisCentimes(montant).texte().remove(QStringLiteral(" €")),
                            QStringLiteral("F") + facture);
        if (!paiement.reussi()) {
            rapporterErreur(paiement.erreur);
            return;
        }
        paiements.append(paiement.valeur);
    }
    const auto lettrage = lettrer(m_contexte.BaseDonnees, {facture}, paiements);
    if (!lettrage.reussi()) {
        rapporterErreur(lettrage.erreur);
        return;
    }
    QString texte = QStringLiteral("lettrage %1 %2").arg(lettrage.valeur, facture);
    for (const qint64 id : paiements)
        texte += QStringLiteral(" %1").arg(id);
    rapporter(texte);
}

void CaisseEssai::reglerUneFacture(int client) {
    const auto factures = facturesDuClient(m_contexte.BaseDonnees, client);
    if (!factures)
        return;
    QStringList nonReglees;
    for (const FactureClient& facture : *factures)
        if (!facture.reglee() && facture.totalTtc < 0)
            nonReglees.append(facture.numero);
    if (nonReglees.isEmpty())
        return;
    std::uniform_int_distribution<qsizetype> choix(0, nonReglees.size() - 1);
    // Pays one unpaid invoice with a negative total, picked at random, in one or two parts.
    payerEtLettrer(client, nonReglees[choix(m_hasard)], 1 + static_cast<int>(m_hasard() % 2));
}
