#include "ongletsfiche.h"

#include "controlesfiche.h"
#include "controlesficheclients.h"
#include "ticketdecaisse.h"
#include "xpcmdbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

QWidget* ongletVisueTicket(QWidget* parent, ControlesFicheClients& c) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    c.AfficherTicket = bouton(page, "AfficherTicket", QStringLiteral("Afficher >"));
    grille->addWidget(c.AfficherTicket, 0, 0);
    c.modifierticket = bouton(page, "modifierticket", QStringLiteral("Modifier "));
    grille->addWidget(c.modifierticket, 1, 0);
    c.Ticketcaisse = ruban(page, "Ticketcaisse");
    grille->addWidget(c.Ticketcaisse, 0, 1, 3, 1);
    grille->setRowStretch(2, 1);
    grille->setColumnStretch(1, 1);
    return page;
}

QWidget* ongletFacture(QWidget* parent, ControlesFicheClients& c) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    c.FactureToutAjouter = bouton(page, "FactureToutAjouter", QStringLiteral(">> Tout Ajouter >>"));
    grille->addWidget(c.FactureToutAjouter, 1, 0);
    c.FactureAjouter = bouton(page, "FactureAjouter", QStringLiteral("> Ajouter >"));
    grille->addWidget(c.FactureAjouter, 2, 0);
    c.FactureEnlever = bouton(page, "FactureEnlever", QStringLiteral("< Enlever <"));
    grille->addWidget(c.FactureEnlever, 3, 0);
    c.FactureToutEnelver = bouton(page, "FactureToutEnelver", QStringLiteral("<< Tout enlever <<"));
    grille->addWidget(c.FactureToutEnelver, 4, 0);
    grille->addWidget(etiquette(page, "Label8", QStringLiteral("En attente de mise en Facture")), 0,
                      1);
    c.Afacturer = liste(page, "Afacturer");
    grille->addWidget(c.Afacturer, 1, 1, 5, 1);
    c.Facturation = bouton(page, "Facturation", QStringLiteral("FACTURER"));
    grille->addWidget(c.Facturation, 6, 1);
    grille->setRowStretch(5, 1);
    grille->setColumnStretch(1, 1);
    return page;
}

} // namespace

QWidget* creerOngletTickets(QWidget* parent, ControlesFicheClients& c) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    c.listetickets = liste(page, "listetickets");
    grille->addWidget(c.listetickets, 0, 0);
    c.Ajouterventes = bouton(page, "Ajouterventes", QStringLiteral("Ajouter Ventes"));
    grille->addWidget(c.Ajouterventes, 1, 0);
    c.SSTab2 = onglets(page, "SSTab2");
    c.SSTab2->addTab(ongletVisueTicket(c.SSTab2, c), QStringLiteral("Visue Ticket"));
    c.SSTab2->addTab(ongletFacture(c.SSTab2, c), QStringLiteral("Facture"));
    c.SSTab2->setCurrentIndex(1);
    grille->addWidget(c.SSTab2, 0, 1, 2, 1);
    grille->setColumnStretch(0, 2);
    grille->setColumnStretch(1, 3);
    return page;
}

QWidget* creerOngletFicheClient(QWidget* parent, ControlesFicheClients& c) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    grille->addWidget(etiquette(page, "Label2", QStringLiteral("numéro client : ")), 0, 0);
    c.clientnumero = etiquette(page, "clientnumero", QString());
    grille->addWidget(c.clientnumero, 0, 1);
    grille->addWidget(etiquette(page, "Label3", QStringLiteral("Nom : ")), 1, 0);
    c.clientnom = champ(page, "clientnom");
    grille->addWidget(c.clientnom, 1, 1);
    grille->addWidget(etiquette(page, "Label4", QStringLiteral("Adresse : ")), 2, 0, Qt::AlignTop);
    c.clientadresse = new QPlainTextEdit(page);
    c.clientadresse->setObjectName(QStringLiteral("clientadresse"));
    grille->addWidget(c.clientadresse, 2, 1);
    grille->addWidget(etiquette(page, "Label5", QStringLiteral("Téléphone :")), 3, 0);
    c.clienttelephone = champ(page, "clienttelephone");
    grille->addWidget(c.clienttelephone, 3, 1);
    grille->addWidget(etiquette(page, "Label6", QStringLiteral("Fax : ")), 4, 0);
    c.clientfax = champ(page, "clientfax");
    grille->addWidget(c.clientfax, 4, 1);
    grille->addWidget(etiquette(page, "Label7", QStringLiteral("Email : ")), 5, 0);
    c.clientemail = champ(page, "clientemail");
    grille->addWidget(c.clientemail, 5, 1);

    auto* boutons = new QHBoxLayout;
    c.ClientModifier = bouton(page, "ClientModifier", QStringLiteral("Modifier"));
    boutons->addWidget(c.ClientModifier);
    c.clientannuler = bouton(page, "clientannuler", QStringLiteral("Annuler modification"));
    boutons->addWidget(c.clientannuler);
    c.Supprimer = bouton(page, "Supprimer", QStringLiteral("Supprimer"));
    boutons->addWidget(c.Supprimer);
    c.RecreerClient = new QPushButton(QStringLiteral("Recreer Client effacé"), page);
    c.RecreerClient->setObjectName(QStringLiteral("RecreerClient"));
    boutons->addWidget(c.RecreerClient);
    grille->addLayout(boutons, 6, 0, 1, 2);
    grille->setColumnStretch(1, 1);
    grille->setRowStretch(2, 1);
    return page;
}
