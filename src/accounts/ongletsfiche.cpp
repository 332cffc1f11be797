/*
 * Builds the "Tickets en cours" and "Fiche Client" pages as Qt widget trees, each page parented to
 * the given widget. Each control is made with an object name and its pointer is stored in the
 * ControlesFicheClients struct passed by reference, so the screens that add behaviour find the
 * controls there. The builders only lay out controls and connect nothing. Grid stretches decide
 * which control takes spare room when the window grows.
 */
#include "accounts/ongletsfiche.h"

#include "accounts/controlesfiche.h"
#include "accounts/controlesficheclients.h"
#include "controls/ticketdecaisse.h"
#include "controls/xpcmdbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// "Afficher >" and "Modifier" sit in column 0, rows 0 and 1, while Ticketcaisse spans rows 0 to 2
// in column 1.
QWidget* ongletVisueTicket(QWidget* parent, ControlesFicheClients& c) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    grille->addWidget(
        c.AfficherTicket = bouton(page, "AfficherTicket", QStringLiteral("Afficher >")), 0, 0);
    grille->addWidget(
        c.modifierticket = bouton(page, "modifierticket", QStringLiteral("Modifier ")), 1, 0);
    grille->addWidget(c.Ticketcaisse = ruban(page, "Ticketcaisse"), 0, 1, 3, 1);
    // Row 2 holds nothing in column 0, so giving it the spare height keeps both buttons at the top
    // while the ticket grows downward.
    grille->setRowStretch(2, 1);
    grille->setColumnStretch(1, 1);
    return page;
}

// The four move buttons fill column 0, rows 1 to 4. In column 1, the caption is on row 0, the
// Afacturer list spans rows 1 to 5, and "FACTURER" is on row 6.
QWidget* ongletFacture(QWidget* parent, ControlesFicheClients& c) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    grille->addWidget(c.FactureToutAjouter =
                          bouton(page, "FactureToutAjouter", QStringLiteral(">> Tout Ajouter >>")),
                      1, 0);
    grille->addWidget(
        c.FactureAjouter = bouton(page, "FactureAjouter", QStringLiteral("> Ajouter >")), 2, 0);
    grille->addWidget(
        c.FactureEnlever = bouton(page, "FactureEnlever", QStringLiteral("< Enlever <")), 3, 0);
    grille->addWidget(c.FactureToutEnelver =
                          bouton(page, "FactureToutEnelver", QStringLiteral("<< Tout enlever <<")),
                      4, 0);
    grille->addWidget(etiquette(page, "Label8", QStringLiteral("En attente de mise en Facture")), 0,
                      1);
    grille->addWidget(c.Afacturer = liste(page, "Afacturer"), 1, 1, 5, 1);
    grille->addWidget(c.Facturation = bouton(page, "Facturation", QStringLiteral("FACTURER")), 6,
                      1);
    // Row 5 is covered only by the list's last row, so extra height lengthens the list below the
    // buttons and leaves their spacing unchanged.
    grille->setRowStretch(5, 1);
    grille->setColumnStretch(1, 1);
    return page;
}

} // namespace

// The list and "Ajouterventes" stack in column 0. SSTab2 spans both of those rows in column 1 and
// holds the two sub-pages.
QWidget* creerOngletTickets(QWidget* parent, ControlesFicheClients& c) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    grille->addWidget(c.listetickets = liste(page, "listetickets"), 0, 0);
    grille->addWidget(
        c.Ajouterventes = bouton(page, "Ajouterventes", QStringLiteral("Ajouter Ventes")), 1, 0);
    // SSTab2 must be stored before the sub-page builders run, since each receives it as parent and
    // writes its own controls into the same struct.
    c.SSTab2 = onglets(page, "SSTab2");
    c.SSTab2->addTab(ongletVisueTicket(c.SSTab2, c), QStringLiteral("Visue Ticket"));
    c.SSTab2->addTab(ongletFacture(c.SSTab2, c), QStringLiteral("Facture"));
    // Index 1 is the second tab added, "Facture", so the page opens on it rather than on "Visue
    // Ticket".
    c.SSTab2->setCurrentIndex(1);
    grille->addWidget(c.SSTab2, 0, 1, 2, 1);
    // Spare width is split 2 to 3: with 500 extra pixels, 200 go to the ticket list and 300 to the
    // tabs.
    grille->setColumnStretch(0, 2);
    grille->setColumnStretch(1, 3);
    return page;
}

// Labels sit in column 0 and fields in column 1, on rows 0 to 5. The four action buttons share row
// 6 across both columns.
QWidget* creerOngletFicheClient(QWidget* parent, ControlesFicheClients& c) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    grille->addWidget(etiquette(page, "Label2", QStringLiteral("numéro client : ")), 0, 0);
    grille->addWidget(c.clientnumero = etiquette(page, "clientnumero", QString()), 0, 1);
    // Beside the number, where the row has room, so the record's fields keep their places.
    c.facturationElectronique = new QPushButton(QStringLiteral("Facturation électronique…"), page);
    c.facturationElectronique->setObjectName(QStringLiteral("facturationElectronique"));
    // No taller than the number's label, so the row, and the fields below, do not move.
    c.facturationElectronique->setMaximumHeight(c.clientnumero->sizeHint().height());
    // This button and clientnumero share the cell (0, 1). The right alignment keeps the button at
    // its own size against the cell's right edge, instead of spreading it over the number.
    grille->addWidget(c.facturationElectronique, 0, 1, Qt::AlignRight);
    grille->addWidget(etiquette(page, "Label3", QStringLiteral("Nom : ")), 1, 0);
    grille->addWidget(c.clientnom = champ(page, "clientnom"), 1, 1);
    // Top alignment keeps "Adresse :" level with the first line of the address box, which row 2's
    // stretch can make tall.
    grille->addWidget(etiquette(page, "Label4", QStringLiteral("Adresse : ")), 2, 0, Qt::AlignTop);
    c.clientadresse = new QPlainTextEdit(page);
    c.clientadresse->setObjectName(QStringLiteral("clientadresse"));
    grille->addWidget(c.clientadresse, 2, 1);
    grille->addWidget(etiquette(page, "Label5", QStringLiteral("Téléphone :")), 3, 0);
    grille->addWidget(c.clienttelephone = champ(page, "clienttelephone"), 3, 1);
    grille->addWidget(etiquette(page, "Label6", QStringLiteral("Fax : ")), 4, 0);
    grille->addWidget(c.clientfax = champ(page, "clientfax"), 4, 1);
    grille->addWidget(etiquette(page, "Label7", QStringLiteral("Email : ")), 5, 0);
    grille->addWidget(c.clientemail = champ(page, "clientemail"), 5, 1);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(c.ClientModifier =
                           bouton(page, "ClientModifier", QStringLiteral("Modifier")));
    boutons->addWidget(c.clientannuler =
                           bouton(page, "clientannuler", QStringLiteral("Annuler modification")));
    boutons->addWidget(c.Supprimer = bouton(page, "Supprimer", QStringLiteral("Supprimer")));
    c.RecreerClient = new QPushButton(QStringLiteral("Recreer Client effacé"), page);
    c.RecreerClient->setObjectName(QStringLiteral("RecreerClient"));
    boutons->addWidget(c.RecreerClient);
    // Spanning both columns lets the button row start under the labels rather than only under the
    // fields.
    grille->addLayout(boutons, 6, 0, 1, 2);
    grille->setColumnStretch(1, 1);
    // Row 2 is the address box, so any extra height goes to the address and the one-line fields
    // keep their size.
    grille->setRowStretch(2, 1);
    return page;
}
