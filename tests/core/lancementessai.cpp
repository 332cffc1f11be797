/*
 * Runs the start-up helper in a child process and reads back what it printed. When the tests run
 * as root, the helper runs through runuser as nobody. The test tree must first be handed over with
 * confierANobody, and rendreModifiable gives the owner rights back afterwards so the tree can be
 * removed. lireSortie turns the helper's key: value lines into a SortieEssai.
 */
#include "lancementessai.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <pwd.h>
#include <unistd.h>

namespace {

// Null unless the effective user is root, so every step for nobody is skipped otherwise.
const passwd* nobody() {
    return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
}

} // namespace

SortieEssai lireSortie(const QByteArray& texte) {
    SortieEssai sortie;
    for (const QByteArray& ligne : texte.split('\n')) {
        // The value starts two characters past the first colon, after its space.
        const QString valeur = QString::fromUtf8(ligne.mid(ligne.indexOf(':') + 2));
        if (ligne.startsWith("base: "))
            sortie.base = valeur;
        else if (ligne.startsWith("ouverte: "))
            sortie.ouverte = valeur == QStringLiteral("oui");
        else if (ligne.startsWith("message: "))
            sortie.messages.append(valeur);
        else if (ligne.startsWith("ligne: "))
            sortie.lignes.append(valeur.toLongLong());
    }
    return sortie;
}

void confierANobody(const QString& racine) {
    const passwd* utilisateur = nobody();
    if (!utilisateur)
        return;
    const auto donner = [utilisateur](const QString& chemin) {
        // lchown changes a symbolic link itself rather than its target; a failure is reported and
        // the walk goes on.
        if (::lchown(QFile::encodeName(chemin).constData(), utilisateur->pw_uid,
                     utilisateur->pw_gid) != 0)
            std::perror("lchown");
    };
    donner(racine);
    QDirIterator tous(racine, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                      QDirIterator::Subdirectories);
    while (tous.hasNext())
        donner(tous.next());
}

void rendreModifiable(const QString& racine) {
    const auto rendre = [](const QString& chemin) {
        QFile::setPermissions(chemin, QFile::permissions(chemin) | QFile::ReadOwner |
                                          QFile::WriteOwner | QFile::ExeOwner);
    };
    rendre(racine);
    QDirIterator tous(racine, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (tous.hasNext())
        rendre(tous.next());
}

SortieEssai lancerEssai(const QStringList& arguments, const QString& dossierCopie) {
    QString programme = QStringLiteral(PLIXOR_ESSAI_DEMARRAGE);
    QStringList tous = arguments;
    // As root, a copy goes into dossierCopie, replacing any earlier copy, and runuser runs it as
    // nobody with the same arguments after "--".
    if (nobody()) {
        const QString copie = dossierCopie + QStringLiteral("/essaidemarrage");
        QFile::remove(copie);
        QFile::copy(programme, copie);
        tous = QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                           copie} +
               arguments;
        programme = QStringLiteral("runuser");
    }
    QProcess processus;
    processus.start(programme, tous);
    // Waits up to 60 s; the exit status and code then tell the caller how the run ended.
    processus.waitForFinished(60000);
    SortieEssai sortie = lireSortie(processus.readAllStandardOutput());
    sortie.termineNormalement = processus.exitStatus() == QProcess::NormalExit;
    sortie.code = processus.exitCode();
    return sortie;
}
