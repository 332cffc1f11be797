#pragma once

class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QString;
class QTabWidget;
class QWidget;
class TicketDeCaisse;
class xpcmdbutton;

// Makers of the main window's named controls, with the program's own looks.
xpcmdbutton* bouton(QWidget* parent, const char* nom, const QString& caption);
TicketDeCaisse* ruban(QWidget* parent, const char* nom);
QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte);
QListView* liste(QWidget* parent, const char* nom);
QLineEdit* champ(QWidget* parent, const char* nom);
QTabWidget* onglets(QWidget* parent, const char* nom);
QFrame* cadreNomme(QWidget* parent, const char* nom);
