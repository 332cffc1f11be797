#pragma once

#include "accounts/controlesficheclients.h"
#include "core/contexteapplication.h"
#include "core/demarrage.h"
#include "journal/clotureminuit.h"

#include <QMainWindow>

#include <memory>

// The client-account screen, and the program's main window: its creation is the
// program's start-up. This class is the window as designed (panes, tabs, menus, every
// named control) and the start-up sequence; the client list and record are added by
// ComptesClients (comptesclients.h) through the two operations below and the window's
// typed controls, the tickets, invoices and payments by its tabs' controllers.
class ficheclients : public QMainWindow {
    Q_OBJECT

public:
    explicit ficheclients(ContexteApplication& contexte, QWidget* parent = nullptr);

    // The start-up: settings file, backup copy, database, the closings of the periods
    // ended, then the window's own parts.
    // Shows the start-up's messages (a failed backup, the database error) in message
    // boxes and carries on, without a database when it could not be opened.
    void Load();
    const ResultatDemarrage& demarrage() const { return m_demarrage; }

    // Fills the client list and shows the client `choixcourant` if it is listed.
    virtual void RafraichirListeClients(int choixcourant);
    // Rebuilds every list of the current client's account.
    virtual void miseajourlisteticket();

    // The window's named controls.
    const ControlesFicheClients& controles() const { return m_controles; }

protected:
    ContexteApplication& contexte() { return m_contexte; }
    // The window's Resize: once the splitter holds the panes, they are laid out again
    // whenever the client area changes.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void creerMenus();
    void creerPanneauClients(QWidget* centre);
    void creerPanneauInfos(QWidget* centre);
    void attacherBarre();
    void BarreSeparatrice1Changed();
    void attacherClotures();

    ContexteApplication& m_contexte;
    ResultatDemarrage m_demarrage;
    ControlesFicheClients m_controles;
    std::unique_ptr<ClotureMinuit> m_clotures;
};
