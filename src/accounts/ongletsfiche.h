#pragma once

struct ControlesFicheClients;
class QWidget;

// The pages of the main window's tab container, built as designed with every control
// named; each builder keeps its page's named controls in `controles`. Their behaviour
// is added by the accounts screens.

// "Tickets en cours", with its own tabs "Visue Ticket" and "Facture".
QWidget* creerOngletTickets(QWidget* parent, ControlesFicheClients& controles);
// "Fiche Client".
QWidget* creerOngletFicheClient(QWidget* parent, ControlesFicheClients& controles);
// "Factures", with its own tabs "Toutes les factures", "Paiements" and "Factures payées".
QWidget* creerOngletFactures(QWidget* parent, ControlesFicheClients& controles);
