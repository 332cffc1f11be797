/*
 * Replaces files so that their name shows either the whole old content or the whole new content.
 * ecrireFichierComplet writes into a hidden temporary file beside the target, syncs it, renames it
 * over the target and then syncs the folder. remplacerParFichierComplet performs the last steps
 * for a temporary file already written. Both return 0 or an errno value, and remove the temporary
 * file when any step before the rename fails.
 */
#include "core/fichiersdurables.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray natif(const QString& chemin) {
    return QFile::encodeName(chemin);
}

int synchroniser(const QByteArray& chemin, int drapeaux) {
    const int descripteur = ::open(chemin.constData(), drapeaux | O_CLOEXEC);
    if (descripteur < 0)
        return errno;
    // A close error is reported only when fsync succeeded, so the first error is the one returned.
    int erreur = ::fsync(descripteur) == 0 ? 0 : errno;
    if (::close(descripteur) != 0 && erreur == 0)
        erreur = errno;
    return erreur;
}

// A rename is durable only once the folder that holds the name is synced.
int synchroniserDossier(const QString& chemin) {
    return synchroniser(natif(QFileInfo(chemin).absolutePath()), O_RDONLY | O_DIRECTORY);
}

int toutEcrire(int descripteur, QByteArrayView contenu) {
    const char* debut = contenu.data();
    qsizetype reste = contenu.size();
    while (reste > 0) {
        const ssize_t ecrits = ::write(descripteur, debut, static_cast<size_t>(reste));
        // An interrupted write is retried, and a partial write moves the start forward until all
        // bytes are out.
        if (ecrits < 0 && errno == EINTR)
            continue;
        if (ecrits < 0)
            return errno;
        debut += ecrits;
        reste -= ecrits;
    }
    return 0;
}

// The settings file is shared by the users of one group: a rewrite must not take it
// away from them. A group this user is not in cannot be kept; the folder's group then
// applies, as for any new file.
void donnerDroits(int descripteur, const QByteArray& chemin, unsigned modeNouveau) {
    struct stat ancien {};
    // With no existing file, the mode given by the caller applies.
    if (::stat(chemin.constData(), &ancien) != 0) {
        ::fchmod(descripteur, modeNouveau);
        return;
    }
    [[maybe_unused]] const int groupeGarde =
        ::fchown(descripteur, static_cast<uid_t>(-1), ancien.st_gid);
    ::fchmod(descripteur, ancien.st_mode & 07777);
}

} // namespace

int ecrireFichierComplet(const QString& chemin, QByteArrayView contenu, unsigned modeNouveau) {
    const QFileInfo fichier(chemin);
    // The temporary file sits in the target's folder so that the rename stays on one file system:
    // "/d/p.ini" becomes "/d/.p.ini.XXXXXX", with the Xs filled in by mkostemp.
    QByteArray temporaire =
        natif(fichier.absolutePath() + QStringLiteral("/.") + fichier.fileName()) + ".XXXXXX";
    const int descripteur = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (descripteur < 0)
        return errno;
    // Rights are set before any content is written, so the new file never appears under its final
    // name with other rights.
    donnerDroits(descripteur, natif(chemin), modeNouveau);
    int erreur = toutEcrire(descripteur, contenu);
    if (erreur == 0 && ::fsync(descripteur) != 0)
        erreur = errno;
    if (::close(descripteur) != 0 && erreur == 0)
        erreur = errno;
    // The rename happens only after every byte is written, synced and closed.
    if (erreur == 0 && ::rename(temporaire.constData(), natif(chemin).constData()) != 0)
        erreur = errno;
    if (erreur != 0) {
        ::unlink(temporaire.constData());
        return erreur;
    }
    // After a successful rename, a folder sync error is still returned, although the new content
    // is already in place.
    return synchroniserDossier(chemin);
}

int remplacerParFichierComplet(const QString& temporaire, const QString& destination) {
    // The temporary file is synced through a fresh descriptor before it takes the destination's
    // name.
    int erreur = synchroniser(natif(temporaire), O_RDONLY);
    if (erreur == 0 && ::rename(natif(temporaire).constData(), natif(destination).constData()) != 0)
        erreur = errno;
    if (erreur != 0) {
        ::unlink(natif(temporaire).constData());
        return erreur;
    }
    return synchroniserDossier(destination);
}
