#pragma once

#include "about/journalmiseajour.h"
#include "about/transfertinternet.h"
#include "core/contexteapplication.h"

#include <QWidget>

class QLabel;
class VerificationMiseAJour;
class ZoneTexte;
class xpcmdbutton;

// The about window: the program's version data in the panel `infos`, which also holds the
// log of the update check, the "fermer" button and the legal notice. One window at a time:
// it is loaded when first shown and unloaded by "fermer", which also stops a check under
// way. A check never blocks the window.
class intro : public QWidget, private JournalMiseAJour {
    Q_OBJECT

public:
    // "&A Propos": shows the window, loading it with the version data when it is not.
    static intro& ouvrir(ContexteApplication& contexte, QWidget* fenetreMere = nullptr);
    // "&Mettre à jour": shows the window and checks for an update.
    static intro& miseAJour(ContexteApplication& contexte, QWidget* fenetreMere = nullptr);

    // Asks the server named by "miseajour url" of section "system" and runs its answer.
    // A server whose certificate no common authority signed is trusted through the file
    // of authorities named by "miseajour certificats". Does nothing while a check runs.
    void VerifierMiseAJour();
    bool verificationEnCours() const;
    void setDelais(const DelaisTransfert& delais) { m_delais = delais; }

    ZoneTexte& infos() const { return *m_infos; }

Q_SIGNALS:
    void verificationTerminee();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    intro(ContexteApplication& contexte, QWidget* fenetreMere);
    void Load();

    void ecrire(const QString& texte, bool finLigne) override;
    void couleur(CouleurTexte couleur) override;
    void gras(bool gras) override;

    ContexteApplication& m_contexte;
    ZoneTexte* m_infos;
    xpcmdbutton* m_fermer;
    QLabel* m_label1;
    VerificationMiseAJour* m_verification;
    DelaisTransfert m_delais;
};
