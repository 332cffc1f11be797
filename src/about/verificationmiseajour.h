#pragma once

#include "about/infosprogramme.h"
#include "about/journalmiseajour.h"
#include "about/transfertinternet.h"

#include <QObject>

// What the update check needs to know.
struct ParametresVerification {
    QString baseUrl;      // the update server's base address; empty when none is set
    QString nomProgramme; // the executable's name
    VersionProgramme version;
    QString dossierProgramme; // downloads go to its "miseajour" folder
    QString autorites;        // certificate authorities of the server; empty, the system's
    DelaisTransfert delais;
};

// The update check: asks the update server whether files wait for this version and runs
// the commands it answers with, one after the other, writing each step into the journal.
// It never blocks the event loop; terminee is raised once the log is complete.
class VerificationMiseAJour : public QObject {
    Q_OBJECT

public:
    explicit VerificationMiseAJour(JournalMiseAJour& journal, QObject* parent = nullptr);

    // Does nothing while a check runs.
    void demarrer(const ParametresVerification& parametres);
    // Stops a check under way, writing nothing more; a download under way leaves no file.
    void arreter();
    bool enCours() const { return m_etape != Etape::Repos; }

    static QString dossierMiseAJour(const QString& dossierProgramme);

Q_SIGNALS:
    void terminee();

private:
    enum class Etape { Repos, Requete, Lcd, Commandes };

    void reponseRecue();
    void commandeTerminee();
    void commandeSuivante();
    void marque(CouleurTexte couleur);
    void echec(const QString& raison);
    void finir();

    JournalMiseAJour& m_journal;
    TransfertInternet m_inet1; // the query
    TransfertInternet m_inet;  // the commands
    Etape m_etape = Etape::Repos;
    QString m_reste;
    QString m_ligne;
    QString m_dossier;
};
