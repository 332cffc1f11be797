/*
 * Builds the client window's invoices tab: a heading over the tab widget SSTab3, whose three pages
 * are all invoices, payments and paid invoices, in that order. Each builder stores the widgets it
 * makes in the matching field of ControlesFicheClients; those fields are set only once
 * creerOngletFactures has run. The payments page puts the unpaid invoices and their totals in its
 * two left columns, and the payment entry, the payments list and their totals in its two right
 * columns.
 */
#include "accounts/ongletsfiche.h"

#include "accounts/controlesfiche.h"
#include "accounts/controlesficheclients.h"
#include "controls/ticketdecaisse.h"
#include "controls/xpcmdbutton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>

namespace {

QWidget* ongletToutesLesFactures(QWidget* parent, ControlesFicheClients& c) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    // The list spans both columns above its two buttons.
    c.factureenattente = liste(page, "factureenattente");
    grille->addWidget(c.factureenattente, 0, 0, 1, 2);
    grille->addWidget(
        c.reimprimer = bouton(page, "reimprimer", QStringLiteral("Réimprimer Facture")), 1, 0);
    grille->addWidget(c.annulerfacture =
                          bouton(page, "annulerfacture", QStringLiteral("Annuler la facture")),
                      1, 1);
    return page;
}

QWidget* ongletFacturesPayees(QWidget* parent, ControlesFicheClients& c) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    c.facturespayees = liste(page, "facturespayees");
    grille->addWidget(c.facturespayees, 0, 0);
    grille->addWidget(c.reimprimerfacturepayee = bouton(page, "reimprimerfacturepayee",
                                                        QStringLiteral("Réimprimer la Facture")),
                      1, 0);
    return page;
}

// A right-aligned red label that starts empty. It shows the amounts selected on each side and the
// difference between them.
QLabel* montantRouge(QWidget* parent, const char* nom) {
    auto* label = etiquette(parent, nom, QString());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: red"));
    return label;
}

QFrame* cadreSaisiePaiement(QWidget* parent, ControlesFicheClients& c) {
    auto* cadre = cadreNomme(parent, "Shape1");
    auto* grille = new QGridLayout(cadre);
    grille->addWidget(etiquette(cadre, "Label11", QStringLiteral("Montant")), 0, 0);
    grille->addWidget(c.PAYER_montant = champ(cadre, "PAYER_montant"), 1, 0);
    grille->addWidget(etiquette(cadre, "Label12", QStringLiteral("Date")), 0, 1);
    grille->addWidget(c.PAYER_Date = champ(cadre, "PAYER_Date"), 1, 1);
    // The combo box is made directly rather than through a helper, so its object name is set here.
    // Being editable, it takes a payment type that is not in its list.
    c.PAYER_typepaiement = new QComboBox(cadre);
    c.PAYER_typepaiement->setObjectName(QStringLiteral("PAYER_typepaiement"));
    c.PAYER_typepaiement->setEditable(true);
    grille->addWidget(c.PAYER_typepaiement, 1, 2);
    grille->addWidget(
        c.PAYER_ajouter = bouton(cadre, "PAYER_ajouter", QStringLiteral("Ajouter Paiement")), 1, 3);
    return cadre;
}

QFrame* cadreDifference(QWidget* parent, ControlesFicheClients& c) {
    auto* cadre = cadreNomme(parent, "Shape2");
    auto* ligne = new QHBoxLayout(cadre);
    ligne->addWidget(etiquette(cadre, "Label18", QStringLiteral("Différences")));
    ligne->addWidget(c.PAYER_difference = montantRouge(cadre, "PAYER_difference"));
    return cadre;
}

// The grid has four columns. Row 1 holds the two lists, rows 2 and 3 hold each side's total and
// selected sum, and row 4 holds the difference across the middle two columns.
QWidget* ongletPaiements(QWidget* parent, ControlesFicheClients& c) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    grille->addWidget(etiquette(page, "Label10", QStringLiteral("Factures")), 0, 0);
    grille->addWidget(c.FacturePasPayees = liste(page, "FacturePasPayees"), 1, 0, 1, 2);
    grille->addWidget(cadreSaisiePaiement(page, c), 0, 2, 1, 2);
    grille->addWidget(c.reglements = liste(page, "reglements"), 1, 2, 1, 2);
    grille->addWidget(etiquette(page, "Label13", QStringLiteral("Total factures")), 2, 0);
    grille->addWidget(c.PAYER_sommefacture = etiquette(page, "PAYER_sommefacture", QString()), 2,
                      1);
    grille->addWidget(etiquette(page, "Label14", QStringLiteral("Total paiements")), 2, 2);
    grille->addWidget(c.PAYER_sommepaiement = etiquette(page, "PAYER_sommepaiement", QString()), 2,
                      3);
    grille->addWidget(etiquette(page, "Label16", QStringLiteral("Sélectionnés")), 3, 0);
    grille->addWidget(c.factures_selectionnees = montantRouge(page, "factures_selectionnees"), 3,
                      1);
    grille->addWidget(etiquette(page, "Label17", QStringLiteral("Sélectionnés")), 3, 2);
    grille->addWidget(c.reglements_selectionnes = montantRouge(page, "reglements_selectionnes"), 3,
                      3);
    grille->addWidget(cadreDifference(page, c), 4, 1, 1, 2);
    // The button starts hidden, spanning all four columns under the difference.
    c.PAYER_valider = bouton(page, "PAYER_valider",
                             QStringLiteral("Valider le paiement avec les factures sélectionnées"));
    c.PAYER_valider->hide();
    grille->addWidget(c.PAYER_valider, 5, 0, 1, 4);
    // Giving row 1 the stretch sends any extra height to the two lists.
    grille->setRowStretch(1, 1);
    return page;
}

} // namespace

QWidget* creerOngletFactures(QWidget* parent, ControlesFicheClients& c) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    grille->addWidget(etiquette(page, "Label9", QStringLiteral("Factures en attente de paiement")),
                      0, 0);
    c.SSTab3 = onglets(page, "SSTab3");
    c.SSTab3->addTab(ongletToutesLesFactures(c.SSTab3, c), QStringLiteral("Toutes les factures"));
    c.SSTab3->addTab(ongletPaiements(c.SSTab3, c), QStringLiteral("Paiements"));
    c.SSTab3->addTab(ongletFacturesPayees(c.SSTab3, c), QStringLiteral("Factures payées"));
    // The page opens on the first tab, "Toutes les factures".
    c.SSTab3->setCurrentIndex(0);
    grille->addWidget(c.SSTab3, 1, 0);
    // The tab widget's row takes the page's extra height, so the heading keeps its own height.
    grille->setRowStretch(1, 1);
    return page;
}
