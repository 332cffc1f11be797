#include "core/sauvegarde.h"

#include "core/causesechec.h"
#include "core/shopdatabase.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why copies cannot be written into `dossier`, created here when missing. Every account of
// the shop's group replaces copies there, so a new folder is group-writable and its files
// keep its group (2775), whatever the umask.
QString preparerDossier(const QString& dossier) {
    const QByteArray natif = QFile::encodeName(dossier);
    if (::mkdir(natif.constData(), 02775) == 0)
        ::chmod(natif.constData(), 02775);
    else if (errno != EEXIST)
        return QStringLiteral("Le dossier « %1 » n'a pas pu être créé. %2")
            .arg(dossier, causeSysteme(errno));
    if (!QFileInfo(dossier).isDir())
        return QStringLiteral("« %1 » est un fichier, pas un dossier.").arg(dossier);
    if (::access(natif.constData(), W_OK | X_OK) == 0)
        return {};
    if (errno == EACCES)
        return QStringLiteral("Le dossier « %1 » est en lecture seule.").arg(dossier);
    return QStringLiteral("Le dossier « %1 » ne peut pas recevoir de copie. %2")
        .arg(dossier, causeSysteme(errno));
}

void noterEchec(const ProgramLocation& programme, int numero, const QString& erreur) {
    QFile journal(programme.backupLogPath());
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const QString ligne =
        QStringLiteral("%1 copie %2 : %3\n")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 QFileInfo(programme.backupPath(numero)).fileName(), erreur);
    journal.write(ligne.toUtf8());
}

} // namespace

ResultatSauvegarde sauvegarderBase(const QString& source, const ProgramLocation& programme,
                                   int numero) {
    const QString dossier = preparerDossier(programme.backupFolder());
    // Reading a file through the engine needs what opening it needs; a file that cannot
    // be opened is reported by the opening, once.
    if (!causeAccesBase(source, false).isEmpty())
        return {};
    ResultatSauvegarde resultat;
    resultat.erreur =
        dossier.isEmpty() ? copierBase(source, programme.backupPath(numero)) : dossier;
    resultat.faite = resultat.erreur.isEmpty();
    if (!resultat.faite)
        noterEchec(programme, numero, resultat.erreur);
    return resultat;
}
