#pragma once

#include "core/montant.h"
#include "core/totauxtva.h"
#include "core/tva.h"
#include "printing/categorieoperation.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// An invoice or credit note as the Cross Industry Invoice carries it, every amount in
// whole cents and positive as the document states it (a credit note's amounts are the
// amounts credited).

// A seller, buyer or delivery place.
struct PartieCii {
    QString nom;
    QString siren;       // nine digits, the legal registration; empty when not given
    QString siret;       // fourteen digits, the establishment; empty when not given
    QString tva;         // intra-EU VAT number; empty when not given
    QStringList adresse; // the street lines, at most three are carried
    QString codePostal;
    QString ville;
    QString pays = QStringLiteral("FR");
};

// One sale line: its name (the first text line), quantity and UN/ECE unit, net price
// and net amount. A line whose amount is negative carries a negative quantity, the price
// staying positive.
struct LigneCii {
    QString nom;
    double quantite = 1;
    QString unite;
    Montant prixNet;
    Montant montant;
    TauxTVA taux = tauxReduit;
};

// A free note of the document, with its subject code (PMT, PMD, AAB, REG...).
struct NoteCii {
    QString sujet;
    QString texte;
};

struct FactureCii {
    QString numero;
    QDate date;
    bool avoir = false;
    QString factureAnnulee; // the invoice a credit note cancels, when it is known
    CategorieOperation categorie = CategorieOperation::biens;
    bool tvaSurDebits = false;
    PartieCii vendeur;
    PartieCii acheteur;
    std::optional<PartieCii> livraison; // only when it differs from the buyer's address
    QList<LigneCii> lignes;
    QList<TotauxTVA::Taux> parTaux; // ascending rate: base and VAT of each
    QString conditionsPaiement;
    QString iban;
    QList<NoteCii> notes;

    Montant totalHt() const;
    Montant totalTva() const;
    Montant totalTtc() const { return totalHt() + totalTva(); }
};
