/*
 * Builds the named controls of the main window. Each maker creates its widget with `parent`, gives
 * it the objectName `nom` through `nomme`, and returns it for the builders to store in
 * `ControlesFicheClients`.
 */
#include "accounts/controlesfiche.h"

#include "controls/ticketdecaisse.h"
#include "controls/xpcmdbutton.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>

namespace {

// Returns the control it was given, so a maker can create, name and return a widget in one
// expression.
template <class T> T* nomme(T* controle, const char* nom) {
    controle->setObjectName(QLatin1String(nom));
    return controle;
}

} // namespace

xpcmdbutton* bouton(QWidget* parent, const char* nom, const QString& caption) {
    auto* controle = nomme(new xpcmdbutton(parent), nom);
    controle->setCaption(caption);
    // Every button made here is at least 90 by 25 pixels, whatever its caption.
    controle->setMinimumSize(90, 25);
    return controle;
}

TicketDeCaisse* ruban(QWidget* parent, const char* nom) {
    return nomme(new TicketDeCaisse(parent), nom);
}

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte) {
    return nomme(new QLabel(texte, parent), nom);
}

QListView* liste(QWidget* parent, const char* nom) {
    return nomme(new QListView(parent), nom);
}

QLineEdit* champ(QWidget* parent, const char* nom) {
    return nomme(new QLineEdit(parent), nom);
}

QTabWidget* onglets(QWidget* parent, const char* nom) {
    return nomme(new QTabWidget(parent), nom);
}

QFrame* cadreNomme(QWidget* parent, const char* nom) {
    auto* cadre = nomme(new QFrame(parent), nom);
    // The box outline is drawn by the frame itself, so the frame needs no other setup.
    cadre->setFrameShape(QFrame::Box);
    return cadre;
}
