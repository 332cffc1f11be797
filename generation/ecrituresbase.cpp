/*
 * Writes the generated shop's rows through six prepared statements, built once in the constructor
 * and reused for every row. Each ajouter or tamponner method binds its values by position, in the
 * order of the statement's placeholders, then executes. Failures are reported by the boolean
 * result and by the error text, and empty optional texts are bound as null.
 */
#include "generation/ecrituresbase.h"

#include "core/operations.h"
#include "generation/catalogue.h"
#include "generation/clientsgeneres.h"

#include <QSqlError>
#include <QVariant>

namespace {

// Empty texts are stored as null, as the client record does.
QVariant ouNul(const QString& texte) {
    return texte.isEmpty() ? QVariant() : QVariant(texte);
}

} // namespace

// The statements are prepared in the initializer list. This relies on m_base being constructed
// before the query members, so each QSqlQuery is created on that connection.
EcrituresBase::EcrituresBase(const QSqlDatabase& base)
    : m_base(base),
      m_produit(preparer(QStringLiteral("INSERT INTO CONSOMMATIONS (code, famille, libelle, prix, "
                                        "TauxTVA, mesure) VALUES (?, ?, ?, ?, ?, ?)"))),
      m_client(preparer(QStringLiteral("INSERT INTO CLIENTS (numero, nom, adresse, telephone, "
                                       "fax, email) VALUES (?, ?, ?, ?, ?, ?)"))),
      m_ligne(preparer(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, "
                                      "paiement, libelle, codebete) VALUES (?, ?, ?, ?, ?, ?)"))),
      m_tampon(preparer(QStringLiteral("UPDATE OPERATIONS SET facture = ? "
                                       "WHERE numeroreservation = ? AND date = ?"))),
      m_facture(preparer(QStringLiteral("INSERT INTO FACTURES (FACTURE, numeroreservation, date, "
                                        "TotalHT, TotalTTC, tva, lettrage) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?)"))),
      m_paiement(preparer(QStringLiteral("INSERT INTO PAIEMENTS (numeroreservation, montant, "
                                         "type, date, lettrage) VALUES (?, ?, ?, ?, ?)"))) {}

QSqlQuery EcrituresBase::preparer(const QString& instruction) {
    QSqlQuery requete(m_base);
    requete.setForwardOnly(true);
    // Only the first failed preparation is recorded, so erreur() names the earliest statement that
    // did not prepare. The query is returned either way, so every member is initialised.
    if (!requete.prepare(instruction) && m_erreur.isEmpty())
        m_erreur = requete.lastError().text();
    return requete;
}

bool EcrituresBase::executer(QSqlQuery& requete) {
    if (requete.exec())
        return true;
    // Unlike preparer, every failed execution replaces the stored error, so erreur() reports the
    // latest failure.
    m_erreur = requete.lastError().text();
    return false;
}

bool EcrituresBase::ajouterProduit(const ProduitGenere& produit) {
    m_produit.bindValue(0, produit.code);
    m_produit.bindValue(1, produit.famille);
    m_produit.bindValue(2, produit.libelle);
    m_produit.bindValue(3, produit.prix);
    m_produit.bindValue(4, produit.tauxTva);
    m_produit.bindValue(5, produit.mesure);
    return executer(m_produit);
}

bool EcrituresBase::ajouterClient(const ClientGenere& client) {
    m_client.bindValue(0, client.numero);
    m_client.bindValue(1, client.nom);
    m_client.bindValue(2, ouNul(client.adresse));
    m_client.bindValue(3, ouNul(client.telephone));
    m_client.bindValue(4, ouNul(client.fax));
    m_client.bindValue(5, ouNul(client.email));
    return executer(m_client);
}

bool EcrituresBase::ajouterLigne(int client, const QString& date, double prix,
                                 const QString& libelle, const QString& codeBete) {
    m_ligne.bindValue(0, client);
    m_ligne.bindValue(1, date);
    m_ligne.bindValue(2, prix);
    // The stored code for an empty payment is computed once, on the first call, and bound on every
    // line written.
    static const QString sansPaiement = codePaiementStocke(QString());
    m_ligne.bindValue(3, sansPaiement);
    m_ligne.bindValue(4, libelle);
    // An empty animal code is bound as null, as ouNul does for the other texts.
    m_ligne.bindValue(5, codeBete.isEmpty() ? QVariant() : QVariant(codeBete));
    return executer(m_ligne);
}

bool EcrituresBase::tamponnerTicket(const QString& facture, int client, const QString& date) {
    // One update stamps every line of the ticket, identified by client and date, with the invoice
    // number.
    m_tampon.bindValue(0, facture);
    m_tampon.bindValue(1, client);
    m_tampon.bindValue(2, date);
    return executer(m_tampon);
}

bool EcrituresBase::ajouterFacture(const QString& facture, int client, const QString& date,
                                   double totalHt, double totalTtc, const QString& lettrage) {
    m_facture.bindValue(0, facture);
    m_facture.bindValue(1, client);
    m_facture.bindValue(2, date);
    m_facture.bindValue(3, totalHt);
    m_facture.bindValue(4, totalTtc);
    // The VAT column is the difference of the two totals: 100.00 excluding VAT and 105.50
    // including it store 5.50, up to floating-point error.
    m_facture.bindValue(5, totalTtc - totalHt);
    m_facture.bindValue(6, ouNul(lettrage));
    return executer(m_facture);
}

bool EcrituresBase::ajouterPaiement(int client, double montant, const QString& type,
                                    const QString& date, const QString& lettrage) {
    m_paiement.bindValue(0, client);
    m_paiement.bindValue(1, montant);
    m_paiement.bindValue(2, type);
    m_paiement.bindValue(3, date);
    m_paiement.bindValue(4, ouNul(lettrage));
    return executer(m_paiement);
}
