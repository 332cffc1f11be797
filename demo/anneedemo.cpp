#include "anneedemo.h"

#include "accounts/ajoutpaiement.h"
#include "accounts/annulationfacture.h"
#include "accounts/lettrage.h"
#include "cataloguedemo.h"
#include "core/contexteapplication.h"
#include "core/conversion.h"
#include "core/operations.h"
#include "generation/hasard.h"
#include "till/produits.h"
#include "till/vente.h"

namespace {

// The payments of these last days are recorded but left unmatched.
constexpr int joursSansLettrage = 10;

// The till is open from 8:00 to 19:00; invoicing is done before opening, cancelling after
// closing, so that no two tickets of a client ever share a moment.
const QTime ouverture(8, 0);
constexpr int secondesOuvertes = 11 * 3600;
const QTime facturation(7, 30);
const QTime annulations(19, 15);

const QList<QString>& typesPaiement() {
    static const QList<QString> types = {QStringLiteral("Chèque"), QStringLiteral("CB"),
                                         QStringLiteral("Espèces"), QStringLiteral("Virement")};
    return types;
}

// An amount as typed into the payment tab, "1 234,50".
QString texteSaisi(Montant montant) {
    return FormatMontant(montant.euros(), QString()).trimmed();
}

} // namespace

AnneeDemo::AnneeDemo(ContexteApplication& contexte, Hasard& hasard, int clients)
    : m_contexte(contexte), m_hasard(hasard) {
    m_auComptoir.append(false); // numbers start at 1
    for (int numero = 1; numero <= clients; ++numero)
        m_auComptoir.append(hasard.chance(0.3));
}

QString AnneeDemo::jouer(const QDate& premier, const QDate& dernier) {
    m_dernier = dernier;
    m_mois = premier.month();
    QString erreur = lireArticles();
    for (QDate jour = premier; erreur.isEmpty() && jour <= dernier; jour = jour.addDays(1))
        erreur = journee(jour);
    return erreur;
}

// The catalogue as the till reads it: each family's products, with their buttons' caption
// and tag.
QString AnneeDemo::lireArticles() {
    for (const QString& famille : familles(m_contexte.BaseDonnees)) {
        const auto produits = produitsDeFamille(m_contexte.BaseDonnees, famille);
        if (!produits)
            return QStringLiteral("le catalogue ne se lit pas.");
        for (const Produit& produit : *produits)
            m_articles.append({famille, captionProduit(produit.libelle),
                               lireEtiquette(etiquetteProduit(produit)),
                               produit.mesure.toString() != QStringLiteral("kg")});
    }
    return m_articles.isEmpty() ? QStringLiteral("le catalogue est vide.") : QString();
}

// Tickets spread over the opening hours, one in each slot of at least 25 minutes.
QString AnneeDemo::journee(const QDate& jour) {
    if (jour.dayOfWeek() == Qt::Sunday)
        return {};
    QString erreur;
    if (jour.month() != m_mois) {
        m_mois = jour.month();
        erreur = facturerLeMois(jour);
    }
    const int nombre = m_hasard.entier(10, 20) + (jour.dayOfWeek() == Qt::Saturday ? 6 : 0);
    const int creneau = secondesOuvertes / nombre;
    for (int rang = 0; erreur.isEmpty() && rang < nombre; ++rang) {
        const int client = choisirClient();
        const int decalage = m_hasard.entier(0, creneau - 300);
        erreur = sonner(client, QDateTime(jour, ouverture.addSecs(rang * creneau + decalage)));
    }
    return erreur.isEmpty() ? echeances(jour) : erreur;
}

// One to six product presses on the till, as the till writes them; a counter client's
// ticket is invoiced at once and paid before leaving.
QString AnneeDemo::sonner(int client, const QDateTime& moment) {
    m_contexte.DateTicket = moment;
    m_contexte.LignesAjoutees.clear();
    const int lignes = m_hasard.entier(1, 6);
    for (int rang = 0; rang < lignes; ++rang) {
        const Article& article = m_hasard.parmi(m_articles);
        const double quantite =
            article.parPiece ? m_hasard.entier(1, 4) : m_hasard.entier(16, 400) * 5 / 1000.0;
        const QString code = familleTracee(article.famille) ? codeBete(article.famille) : QString();
        const QString ligne1 = ligne1Vente(article.caption, code);
        const TarifProduit& tarif = article.tarif;
        const QString ligne2 = ligne2Vente(quantite, tarif);
        const Resultat<void> vente =
            AjouterOperation(m_contexte, client, -(tarif.prix * quantite), QString(),
                             libelleVente(ligne1, ligne2), tarif.taux.value_or(tauxReduit));
        if (!vente.reussi())
            return vente.erreur;
    }
    ++m_bilan.tickets;
    m_bilan.lignes += lignes;
    if (!m_auComptoir[client]) {
        m_ouverts[client].append(moment);
        return {};
    }
    const auto facture =
        facturerTickets(m_contexte.BaseDonnees, client, {moment}, moment.addSecs(60));
    if (!facture.reussi())
        return facture.erreur;
    ++m_bilan.factures;
    m_echeances[moment.date()].append(
        {Echeance::Paiement, client, facture.valeur, -facture.valeur.totalTtc, 0});
    return {};
}

// Every account client's open tickets, all of the months before, on one invoice each.
QString AnneeDemo::facturerLeMois(const QDate& jour) {
    QDateTime moment(jour, facturation);
    for (auto client = m_ouverts.cbegin(); client != m_ouverts.cend(); ++client) {
        const auto facture =
            facturerTickets(m_contexte.BaseDonnees, client.key(), client.value(), moment);
        if (!facture.reussi())
            return facture.erreur;
        ++m_bilan.factures;
        prevoir(client.key(), facture.valeur, jour);
        moment = moment.addSecs(1);
    }
    m_ouverts.clear();
    return {};
}

// What becomes of an account client's invoice: mostly paid in full some weeks later,
// sometimes in two instalments, a few never, a few cancelled by a credit note.
void AnneeDemo::prevoir(int client, const FactureEcrite& facture, const QDate& jour) {
    const Montant du = -facture.totalTtc;
    const double tirage = m_hasard.reel();
    if (tirage < 0.03) {
        m_echeances[jour.addDays(m_hasard.entier(2, 12))].append(
            {Echeance::Annulation, client, facture, Montant(), 0});
        return;
    }
    if (tirage < 0.10)
        return;
    const QDate paiement = jour.addDays(m_hasard.entier(3, 40));
    if (tirage < 0.18 && du.centimes() > 1) {
        m_echeances[paiement].append(
            {Echeance::Acompte, client, facture,
             Montant::depuisCentimes(du.centimes() * m_hasard.entier(3, 7) / 10), 0});
        return;
    }
    m_echeances[paiement].append({Echeance::Paiement, client, facture, du, 0});
}

QString AnneeDemo::echeances(const QDate& jour) {
    const auto trouvees = m_echeances.find(jour);
    if (trouvees == m_echeances.end())
        return {};
    const QList<Echeance> liste = std::move(trouvees->second);
    m_echeances.erase(trouvees);
    for (int rang = 0; rang < liste.size(); ++rang) {
        const QString erreur = executer(liste[rang], jour, rang);
        if (!erreur.isEmpty())
            return erreur;
    }
    return {};
}

QString AnneeDemo::executer(const Echeance& echeance, const QDate& jour, int rang) {
    if (echeance.genre == Echeance::Annulation)
        return annuler(echeance, jour, rang);
    qint64 id = 0;
    const QString erreur = payer(echeance, jour, &id);
    if (!erreur.isEmpty())
        return erreur;
    if (echeance.genre == Echeance::Acompte) {
        const Montant reste = -echeance.facture.totalTtc - echeance.montant;
        m_echeances[jour.addDays(m_hasard.entier(7, 30))].append(
            {Echeance::Solde, echeance.client, echeance.facture, reste, id});
        return {};
    }
    if (jour > m_dernier.addDays(-joursSansLettrage))
        return {};
    QList<qint64> paiements{id};
    if (echeance.genre == Echeance::Solde)
        paiements.prepend(echeance.acompte);
    return lettrerEnsemble({echeance.facture.numero}, paiements);
}

QString AnneeDemo::payer(const Echeance& echeance, const QDate& jour, qint64* id) {
    const QString& type = m_hasard.parmi(typesPaiement());
    const auto paiement = ajouterPaiement(m_contexte.BaseDonnees, echeance.client,
                                          jour.toString(QStringLiteral("dd/MM/yyyy")),
                                          texteSaisi(echeance.montant), type);
    if (!paiement.reussi())
        return paiement.erreur;
    ++m_bilan.paiements;
    *id = paiement.valeur;
    return {};
}

// "Annuler la facture" after closing time, then "FACTURER" on the reversing ticket: the
// credit note. An invoice and its credit note of equal amounts settle each other.
QString AnneeDemo::annuler(const Echeance& echeance, const QDate& jour, int rang) {
    const QDateTime moment(jour, annulations.addSecs(rang * 120));
    const auto lignes = annulerFacture(m_contexte.BaseDonnees, echeance.facture.numero, moment);
    if (!lignes.reussi())
        return lignes.erreur;
    ++m_bilan.tickets;
    m_bilan.lignes += lignes.valeur;
    const auto avoir =
        facturerTickets(m_contexte.BaseDonnees, echeance.client, {moment}, moment.addSecs(60));
    if (!avoir.reussi())
        return avoir.erreur;
    ++m_bilan.factures;
    ++m_bilan.avoirs;
    if (avoir.valeur.totalTtc != -echeance.facture.totalTtc)
        return {};
    return lettrerEnsemble({echeance.facture.numero, avoir.valeur.numero}, {});
}

QString AnneeDemo::lettrerEnsemble(const QStringList& factures, const QList<qint64>& paiements) {
    const auto lettrage = lettrer(m_contexte.BaseDonnees, factures, paiements);
    if (!lettrage.reussi())
        return lettrage.erreur;
    ++m_bilan.lettrages;
    return {};
}

// A few clients (restaurants, regulars) come far more often than the others.
int AnneeDemo::choisirClient() {
    const double tirage = m_hasard.reel();
    return 1 + static_cast<int>(tirage * tirage * (m_auComptoir.size() - 1));
}

// Each traced family shows the code of the animal being cut, which changes now and then.
const QString& AnneeDemo::codeBete(const QString& famille) {
    QString& code = m_codesBete[famille];
    if (code.isEmpty() || m_hasard.chance(0.02)) {
        const int eleveur = m_hasard.entier(10, 99);
        const int animal = m_hasard.entier(0, 99'999'999);
        code = QStringLiteral("FR%1%2").arg(eleveur).arg(animal, 8, 10, QLatin1Char('0'));
    }
    return code;
}
