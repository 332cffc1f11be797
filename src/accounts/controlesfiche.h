#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QWidget;
class TicketDeCaisse;
class xpcmdbutton;

// Makers of the main window's named controls, with the program's own looks.
xpcmdbutton* bouton(QWidget* parent, const char* nom, const QString& caption);
TicketDeCaisse* ruban(QWidget* parent, const char* nom);
QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte);
QListWidget* liste(QWidget* parent, const char* nom);
QLineEdit* champ(QWidget* parent, const char* nom);
// A tab container holding `pages`, each with its caption, the page at `devant` in front.
QTabWidget* onglets(QWidget* parent, const char* nom,
                    std::initializer_list<std::pair<QWidget*, QString>> pages, int devant);
QFrame* cadreNomme(QWidget* parent, const char* nom);
