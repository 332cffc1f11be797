#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

struct ClientGenere;
struct ProduitGenere;

// The generator's writes, one prepared statement per kind of row, values bound.
// Every call returns false on failure; erreur() then says why.
class EcrituresBase {
public:
    explicit EcrituresBase(const QSqlDatabase& base);

    bool ajouterProduit(const ProduitGenere& produit);
    bool ajouterClient(const ClientGenere& client);
    bool ajouterLigne(int client, const QString& date, double prix, const QString& libelle,
                      const QString& codeBete);
    bool tamponnerTicket(const QString& facture, int client, const QString& date);
    bool ajouterFacture(const QString& facture, int client, const QString& date, double totalHt,
                        double totalTtc, const QString& lettrage);
    bool ajouterPaiement(int client, double montant, const QString& type, const QString& date,
                         const QString& lettrage);

    QString erreur() const { return m_erreur; }

private:
    QSqlQuery preparer(const QString& instruction);
    bool executer(QSqlQuery& requete);

    QSqlDatabase m_base;
    QString m_erreur; // before the statements: preparing them may already fail
    QSqlQuery m_produit;
    QSqlQuery m_client;
    QSqlQuery m_ligne;
    QSqlQuery m_tampon;
    QSqlQuery m_facture;
    QSqlQuery m_paiement;
};
