#pragma once

#include "core/donneesboutique.h"
#include "core/identiteclient.h"
#include "core/totauxtva.h"
#include "printing/categorieoperation.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// What an invoice document shows, read from the shop database when it is composed.
// A value that cannot be read stays empty; the document leaves its place blank.

struct LigneFacture {
    QString id;
    QString date; // as stored, the ticket's key
    QString libelle;
    QString facture;
    TauxTVA taux = tauxReduit;
};

// The invoice's own row. Invoices hold negative totals and credit notes positive ones.
struct TotauxFacture {
    std::optional<QDateTime> date;
    std::optional<double> totalHt;
    std::optional<double> tva;
    std::optional<double> totalTtc;
    QList<TotauxTVA::Taux> parTaux; // in ascending rate; none for an invoice written before
};

// What the current client still owes or has paid without matching.
struct FactureDue {
    QString facture;
    std::optional<double> totalTtc;
};
struct PaiementLibre {
    QString type;
    std::optional<double> montant;
    std::optional<QDateTime> date;
};

struct DonneesFacture {
    std::optional<TotauxFacture> totaux; // none when the invoice has no row yet
    QList<LigneFacture> lignes;          // in ascending date-time
    QString nom;                         // the client of the first line
    QString adresse;
    IdentiteClient acheteur;              // that client's SIREN and delivery address, when given
    QList<FactureDue> facturesDues;       // in number order
    QList<PaiementLibre> paiementsLibres; // in the database's order
    // The shop's legal data, from the settings rather than the database: the caller that
    // reads the settings sets them; left at their defaults, the page shows none of them.
    DonneesBoutique vendeur;
    // What the invoice sells, by the shop's service families; set with the seller.
    CategorieOperation categorie = CategorieOperation::biens;

    // The delivery address is printed when it is given and is not the client's address.
    bool livraisonDistincte() const;

    // A credit note: its row's total including tax is positive.
    bool estAvoir() const { return totaux && totaux->totalTtc.value_or(0) > 0; }
};

// Reads invoice `numero` and the reminder of client `clientCourant`, with bound values.
// Nothing when the invoice's row cannot be queried (a closed or broken database), and
// `erreur` (when given) then holds the message the user is shown; a failing reminder query
// leaves its part of the reminder empty.
std::optional<DonneesFacture> lireDonneesFacture(const QSqlDatabase& base, const QString& numero,
                                                 qint64 clientCourant, QString* erreur = nullptr);

// Sets the shop's legal data on the invoice read, and the category of its operation.
void completerVendeur(DonneesFacture& donnees, const QSqlDatabase& base,
                      const DonneesBoutique& vendeur);
