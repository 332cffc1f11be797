#pragma once

#include "accounts/facturertickets.h"
#include "till/vente.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <map>

class ContexteApplication;
class Hasard;

// What the demo shop's year holds.
struct BilanAnnee {
    qint64 tickets = 0;
    qint64 lignes = 0;
    qint64 factures = 0; // credit notes included
    qint64 avoirs = 0;
    qint64 paiements = 0;
    qint64 lettrages = 0;
};

// A year of the demo shop, played through the program's own writers in the order the
// shop would have done it: every open day (Monday to Saturday) ten to twenty-six tickets
// rung up on the till; counter clients invoiced and paid on the spot; account clients
// invoiced each month for the month before, paying some weeks later, now and then in two
// instalments or not at all; a few invoices cancelled by a credit note. The last month's
// tickets are left open, and the last days' payments unmatched, for the newcomer to try.
class AnneeDemo {
public:
    // `contexte` holds the open database with its catalogue and clients 1 to `clients`.
    AnneeDemo(ContexteApplication& contexte, Hasard& hasard, int clients);

    // Plays the days from `premier` to `dernier`. Returns the first failure, empty when
    // everything was written.
    QString jouer(const QDate& premier, const QDate& dernier);

    const BilanAnnee& bilan() const { return m_bilan; }
    // The animal code being cut in each traced family at the end of the year.
    const QMap<QString, QString>& codesBete() const { return m_codesBete; }

private:
    // A product as its till button carries it.
    struct Article {
        QString famille;
        QString caption;
        TarifProduit tarif; // its tag, taken apart once
        bool parPiece = false;
    };

    // What happens to an invoice on a later day.
    struct Echeance {
        enum Genre { Paiement, Acompte, Solde, Annulation } genre = Paiement;
        int client = 0;
        FactureEcrite facture;
        Montant montant;
        qint64 acompte = 0; // the first instalment's payment, for the second
    };

    QString lireArticles();
    QString journee(const QDate& jour);
    QString sonner(int client, const QDateTime& moment);
    QString facturerLeMois(const QDate& jour);
    void prevoir(int client, const FactureEcrite& facture, const QDate& jour);
    QString echeances(const QDate& jour);
    QString executer(const Echeance& echeance, const QDate& jour, int rang);
    QString payer(const Echeance& echeance, const QDate& jour, qint64* id);
    QString annuler(const Echeance& echeance, const QDate& jour, int rang);
    QString lettrerEnsemble(const QStringList& factures, const QList<qint64>& paiements);
    int choisirClient();
    const QString& codeBete(const QString& famille);

    ContexteApplication& m_contexte;
    Hasard& m_hasard;
    QDate m_dernier;
    int m_mois = 0;           // the month whose tickets are being rung up
    QList<bool> m_auComptoir; // by client number: pays each ticket on the spot
    QList<Article> m_articles;
    QMap<int, QList<QDateTime>> m_ouverts; // open tickets of account clients
    std::map<QDate, QList<Echeance>> m_echeances;
    QMap<QString, QString> m_codesBete;
    BilanAnnee m_bilan;
};
