#include "ongletsfiche.h"

#include "controlesfiche.h"
#include "ticketdecaisse.h"
#include "xpcmdbutton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace {

QWidget* ongletToutesLesFactures(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    auto* factures = liste(page, "factureenattente");
    factures->setSortingEnabled(true);
    grille->addWidget(factures, 0, 0, 1, 2);
    grille->addWidget(bouton(page, "reimprimer", QStringLiteral("Réimprimer Facture")), 1, 0);
    grille->addWidget(bouton(page, "annulerfacture", QStringLiteral("Annuler la facture")), 1, 1);
    return page;
}

QWidget* ongletFacturesPayees(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    auto* payees = liste(page, "facturespayees");
    payees->setSortingEnabled(true);
    grille->addWidget(payees, 0, 0);
    grille->addWidget(
        bouton(page, "reimprimerfacturepayee", QStringLiteral("Réimprimer la Facture")), 1, 0);
    return page;
}

QLabel* montantRouge(QWidget* parent, const char* nom) {
    auto* label = etiquette(parent, nom, QString());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: red"));
    return label;
}

QFrame* cadreSaisiePaiement(QWidget* parent) {
    auto* cadre = cadreNomme(parent, "Shape1");
    auto* grille = new QGridLayout(cadre);
    grille->addWidget(etiquette(cadre, "Label11", QStringLiteral("Montant")), 0, 0);
    grille->addWidget(champ(cadre, "PAYER_montant"), 1, 0);
    grille->addWidget(etiquette(cadre, "Label12", QStringLiteral("Date")), 0, 1);
    grille->addWidget(champ(cadre, "PAYER_Date"), 1, 1);
    auto* type = new QComboBox(cadre);
    type->setObjectName(QStringLiteral("PAYER_typepaiement"));
    type->setEditable(true);
    grille->addWidget(type, 1, 2);
    grille->addWidget(bouton(cadre, "PAYER_ajouter", QStringLiteral("Ajouter Paiement")), 1, 3);
    return cadre;
}

QFrame* cadreDifference(QWidget* parent) {
    auto* cadre = cadreNomme(parent, "Shape2");
    auto* ligne = new QHBoxLayout(cadre);
    ligne->addWidget(etiquette(cadre, "Label18", QStringLiteral("Différences")));
    ligne->addWidget(montantRouge(cadre, "PAYER_difference"));
    return cadre;
}

QWidget* ongletPaiements(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    grille->addWidget(etiquette(page, "Label10", QStringLiteral("Factures")), 0, 0);
    grille->addWidget(liste(page, "FacturePasPayees"), 1, 0, 1, 2);
    grille->addWidget(cadreSaisiePaiement(page), 0, 2, 1, 2);
    grille->addWidget(liste(page, "reglements"), 1, 2, 1, 2);
    grille->addWidget(etiquette(page, "Label13", QStringLiteral("Total factures")), 2, 0);
    grille->addWidget(etiquette(page, "PAYER_sommefacture", QString()), 2, 1);
    grille->addWidget(etiquette(page, "Label14", QStringLiteral("Total paiements")), 2, 2);
    grille->addWidget(etiquette(page, "PAYER_sommepaiement", QString()), 2, 3);
    grille->addWidget(etiquette(page, "Label16", QStringLiteral("Sélectionnés")), 3, 0);
    grille->addWidget(montantRouge(page, "factures_selectionnees"), 3, 1);
    grille->addWidget(etiquette(page, "Label17", QStringLiteral("Sélectionnés")), 3, 2);
    grille->addWidget(montantRouge(page, "reglements_selectionnes"), 3, 3);
    grille->addWidget(cadreDifference(page), 4, 1, 1, 2);
    auto* valider = bouton(page, "PAYER_valider",
                           QStringLiteral("Valider le paiement avec les factures sélectionnées"));
    valider->hide();
    grille->addWidget(valider, 5, 0, 1, 4);
    grille->setRowStretch(1, 1);
    return page;
}

} // namespace

QWidget* creerOngletFactures(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    grille->addWidget(etiquette(page, "Label9", QStringLiteral("Factures en attente de paiement")),
                      0, 0);
    auto* sstab3 = onglets(page, "SSTab3");
    sstab3->addTab(ongletToutesLesFactures(sstab3), QStringLiteral("Toutes les factures"));
    sstab3->addTab(ongletPaiements(sstab3), QStringLiteral("Paiements"));
    sstab3->addTab(ongletFacturesPayees(sstab3), QStringLiteral("Factures payées"));
    sstab3->setCurrentIndex(0);
    grille->addWidget(sstab3, 1, 0);
    grille->setRowStretch(1, 1);
    return page;
}
