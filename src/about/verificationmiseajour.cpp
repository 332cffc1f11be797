/*
 * Runs an update check in two stages on two transfer objects: m_inet1 fetches the server's answer
 * for this program and version, then m_inet runs the commands that answer holds, one line at a
 * time. Each transfer's Termine drives the next step, through reponseRecue for the query and
 * commandeTerminee for the commands, while m_etape records where the check stands and is what
 * enCours reads. Success, failure and the last command all end through finir, which returns to
 * Repos and raises terminee; arreter returns to Repos without raising it.
 */
#include "about/verificationmiseajour.h"

#include "about/journalmiseajour.h"
#include "about/requetemiseajour.h"

#include <QDir>

VerificationMiseAJour::VerificationMiseAJour(JournalMiseAJour& journal, QObject* parent)
    : QObject(parent), m_journal(journal) {
    // Two transfer objects, each with its own slot, so the end of the query is never taken for the
    // end of a command.
    connect(&m_inet1, &TransfertInternet::Termine, this, &VerificationMiseAJour::reponseRecue);
    connect(&m_inet, &TransfertInternet::Termine, this, &VerificationMiseAJour::commandeTerminee);
}

QString VerificationMiseAJour::dossierMiseAJour(const QString& dossierProgramme) {
    return QDir(dossierProgramme).filePath(QStringLiteral("miseajour"));
}

void VerificationMiseAJour::demarrer(const ParametresVerification& parametres) {
    if (enCours())
        return;
    // Two line ends set the check apart from earlier text; the heading has no line end, so the
    // mark written later by marque lands on the same line.
    m_journal.ecrire(QString(), true);
    m_journal.ecrire(QString(), true);
    m_journal.ecrire(QStringLiteral("Vérification Mise à jour..."), false);
    // A blank address fails before any transfer, in bold like a failure that follows an answer.
    if (parametres.baseUrl.trimmed().isEmpty()) {
        m_journal.gras(true);
        echec(QStringLiteral("Aucun serveur de mise à jour n'est défini (réglage « miseajour "
                             "url » de la section « system »)."));
        return;
    }
    const QString url =
        urlMiseAJour(parametres.baseUrl, parametres.nomProgramme, parametres.version);
    m_dossier = dossierMiseAJour(parametres.dossierProgramme);
    for (TransfertInternet* inet : {&m_inet1, &m_inet}) {
        inet->setDelais(parametres.delais);
        inet->setAutorites(parametres.autorites);
    }
    // Commands start from the remote folder that dossierDistant derives from the query's address.
    m_inet.setDossierDistant(dossierDistant(url));
    m_inet.setDossierTelechargement(m_dossier);
    // Set before the fetch starts, so enCours is already true and a second demarrer returns at
    // once.
    m_etape = Etape::Requete;
    m_inet1.ouvrirUrl(url);
}

void VerificationMiseAJour::arreter() {
    m_inet1.arreter();
    m_inet.arreter();
    m_etape = Etape::Repos;
}

void VerificationMiseAJour::marque(CouleurTexte couleur) {
    m_journal.couleur(couleur);
    m_journal.ecrire(marqueEtat(), false);
    m_journal.couleur(CouleurTexte::Noir);
}

// The red mark, " : Echec !", and the reason on a red line of its own when there is one.
void VerificationMiseAJour::echec(const QString& raison) {
    marque(CouleurTexte::Rouge);
    m_journal.ecrire(QStringLiteral(" : Echec !"), true);
    if (!raison.isEmpty()) {
        m_journal.couleur(CouleurTexte::Rouge);
        m_journal.ecrire(raison, true);
        m_journal.couleur(CouleurTexte::Noir);
    }
    finir();
}

void VerificationMiseAJour::reponseRecue() {
    m_journal.gras(true);
    // A transfer failure is logged with its reason, and the answer's text is not read.
    if (!m_inet1.derniereErreur().isEmpty()) {
        echec(m_inet1.derniereErreur());
        return;
    }
    m_reste = m_inet1.texte();
    switch (genreReponse(m_reste)) {
    case GenreReponse::Vide:
        marque(CouleurTexte::Vert);
        m_journal.ecrire(QStringLiteral(" : OK."), true);
        finir();
        return;
    case GenreReponse::Echec:
        echec(QString());
        return;
    case GenreReponse::Commandes:
        marque(CouleurTexte::Vert);
        m_journal.ecrire(QString(), true);
        // The folder is created before lcd points the command transfer at it.
        QDir().mkpath(m_dossier);
        m_inet.effacerErreur();
        // Lcd marks the next Termine as lcd's own; commandeTerminee then starts the commands and
        // writes nothing for it.
        m_etape = Etape::Lcd;
        m_inet.executer(QStringLiteral("lcd ") + m_dossier);
        return;
    }
}

void VerificationMiseAJour::commandeTerminee() {
    if (m_etape == Etape::Lcd) {
        m_etape = Etape::Commandes;
        commandeSuivante();
        return;
    }
    // Ends the "> line" journal line that commandeSuivante left open: a space, then the command's
    // failure reason, or nothing when it worked.
    m_journal.ecrire(QLatin1Char(' ') + m_inet.derniereErreur(), true);
    // The run stops once the line just executed was empty.
    if (m_ligne.isEmpty()) {
        m_journal.ecrire(QStringLiteral("> Terminé <"), true);
        finir();
        return;
    }
    commandeSuivante();
}

void VerificationMiseAJour::commandeSuivante() {
    // prochaineLigne gives the next command from m_reste, which holds the server's answer.
    m_ligne = prochaineLigne(m_reste);
    m_journal.ecrire(QStringLiteral("> ") + m_ligne, false);
    m_inet.executer(m_ligne);
}

void VerificationMiseAJour::finir() {
    // Repos is set before the signal, so a slot connected to terminee can call demarrer again
    // without being turned away.
    m_etape = Etape::Repos;
    Q_EMIT terminee();
}
