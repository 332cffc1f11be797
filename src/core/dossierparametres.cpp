#include "core/dossierparametres.h"

#include "core/causesechec.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t modeDossier = 02775;

// The folder is made first for its owner only, then handed to the group, then opened to
// it: no other account can write there meanwhile. chown drops the setgid bit, hence
// chmod last.
QString donnerAuGroupe(const QByteArray& chemin, const QString& groupe) {
    const group* entree = getgrnam(groupe.toLocal8Bit().constData());
    if (!entree)
        return QStringLiteral("ce groupe n'existe pas sur cette machine.");
    if (chown(chemin.constData(), static_cast<uid_t>(-1), entree->gr_gid) != 0 ||
        chmod(chemin.constData(), modeDossier) != 0)
        return causeSysteme(errno);
    return {};
}

} // namespace

QString dossierParametresParDefaut() {
    return QStringLiteral(PLIXOR_DOSSIER_PARAMETRES);
}

QString groupeBoutique() {
    return QStringLiteral(PLIXOR_GROUPE);
}

QString creerDossierParametres(const QString& dossier, const QString& groupe) {
    if (QFileInfo(dossier).isDir())
        return {};
    const QByteArray chemin = QFile::encodeName(dossier);
    if (mkdir(chemin.constData(), 0700) != 0)
        return QStringLiteral("Le dossier des paramètres « %1 » n'a pas pu être créé : %2 Les "
                              "réglages ne seront pas gardés ; « sudo make install » ou le "
                              "paquet du programme prépare ce dossier.")
            .arg(dossier, causeSysteme(errno));
    const QString cause = donnerAuGroupe(chemin, groupe);
    if (cause.isEmpty())
        return {};
    // Left as a folder of this account's own, which the others can still read.
    chmod(chemin.constData(), 0755);
    return QStringLiteral("Le dossier des paramètres « %1 » a été créé, mais pas pour le groupe "
                          "« %2 » des utilisateurs de la boutique : %3 Seul ce compte pourra "
                          "changer les réglages ; « sudo make install » ou le paquet du "
                          "programme prépare ce dossier.")
        .arg(dossier, groupe, cause);
}
