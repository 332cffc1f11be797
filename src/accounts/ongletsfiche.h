#pragma once

class QWidget;

// The pages of the main window's tab container, built as designed with every control
// named. Their behaviour is added by the accounts screens.
QWidget* creerOngletTickets(QWidget* parent);     // "Tickets en cours"
QWidget* creerOngletFicheClient(QWidget* parent); // "Fiche Client"
QWidget* creerOngletFactures(QWidget* parent);    // "Factures"
