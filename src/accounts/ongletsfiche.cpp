#include "ongletsfiche.h"

#include "controlesfiche.h"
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

QWidget* ongletVisueTicket(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    grille->addWidget(bouton(page, "AfficherTicket", QStringLiteral("Afficher >")), 0, 0);
    grille->addWidget(bouton(page, "modifierticket", QStringLiteral("Modifier ")), 1, 0);
    grille->addWidget(ruban(page, "Ticketcaisse"), 0, 1, 3, 1);
    grille->setRowStretch(2, 1);
    grille->setColumnStretch(1, 1);
    return page;
}

QWidget* ongletFacture(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    grille->addWidget(bouton(page, "FactureToutAjouter", QStringLiteral(">> Tout Ajouter >>")), 1,
                      0);
    grille->addWidget(bouton(page, "FactureAjouter", QStringLiteral("> Ajouter >")), 2, 0);
    grille->addWidget(bouton(page, "FactureEnlever", QStringLiteral("< Enlever <")), 3, 0);
    grille->addWidget(bouton(page, "FactureToutEnelver", QStringLiteral("<< Tout enlever <<")), 4,
                      0);
    grille->addWidget(etiquette(page, "Label8", QStringLiteral("En attente de mise en Facture")), 0,
                      1);
    grille->addWidget(liste(page, "Afacturer"), 1, 1, 5, 1);
    grille->addWidget(bouton(page, "Facturation", QStringLiteral("FACTURER")), 6, 1);
    grille->setRowStretch(5, 1);
    grille->setColumnStretch(1, 1);
    return page;
}

} // namespace

QWidget* creerOngletTickets(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    grille->addWidget(liste(page, "listetickets"), 0, 0);
    grille->addWidget(bouton(page, "Ajouterventes", QStringLiteral("Ajouter Ventes")), 1, 0);
    auto* sstab2 = onglets(page, "SSTab2");
    sstab2->addTab(ongletVisueTicket(sstab2), QStringLiteral("Visue Ticket"));
    sstab2->addTab(ongletFacture(sstab2), QStringLiteral("Facture"));
    sstab2->setCurrentIndex(1);
    grille->addWidget(sstab2, 0, 1, 2, 1);
    grille->setColumnStretch(0, 2);
    grille->setColumnStretch(1, 3);
    return page;
}

QWidget* creerOngletFicheClient(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* grille = new QGridLayout(page);
    grille->addWidget(etiquette(page, "Label2", QStringLiteral("numéro client : ")), 0, 0);
    grille->addWidget(etiquette(page, "clientnumero", QString()), 0, 1);
    grille->addWidget(etiquette(page, "Label3", QStringLiteral("Nom : ")), 1, 0);
    grille->addWidget(champ(page, "clientnom"), 1, 1);
    grille->addWidget(etiquette(page, "Label4", QStringLiteral("Adresse : ")), 2, 0, Qt::AlignTop);
    auto* adresse = new QPlainTextEdit(page);
    adresse->setObjectName(QStringLiteral("clientadresse"));
    grille->addWidget(adresse, 2, 1);
    grille->addWidget(etiquette(page, "Label5", QStringLiteral("Téléphone :")), 3, 0);
    grille->addWidget(champ(page, "clienttelephone"), 3, 1);
    grille->addWidget(etiquette(page, "Label6", QStringLiteral("Fax : ")), 4, 0);
    grille->addWidget(champ(page, "clientfax"), 4, 1);
    grille->addWidget(etiquette(page, "Label7", QStringLiteral("Email : ")), 5, 0);
    grille->addWidget(champ(page, "clientemail"), 5, 1);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(bouton(page, "ClientModifier", QStringLiteral("Modifier")));
    boutons->addWidget(bouton(page, "clientannuler", QStringLiteral("Annuler modification")));
    boutons->addWidget(bouton(page, "Supprimer", QStringLiteral("Supprimer")));
    auto* recreer = new QPushButton(QStringLiteral("Recreer Client effacé"), page);
    recreer->setObjectName(QStringLiteral("RecreerClient"));
    boutons->addWidget(recreer);
    grille->addLayout(boutons, 6, 0, 1, 2);
    grille->setColumnStretch(1, 1);
    grille->setRowStretch(2, 1);
    return page;
}
