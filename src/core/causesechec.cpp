/*
 * Turns failures into short French sentences. causeSysteme maps an errno. causeMoteur maps a
 * SQLite result code, preferring the operating-system errno for I/O, open and full-disk codes.
 * causeBase feeds causeMoteur with the native code from QSqlError and the errno held by the
 * connection handle.
 */
#include "core/causesechec.h"

#include "core/poigneemoteur.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <cerrno>
#include <cstring>
#include <sqlite3.h>

namespace {

// The errno behind the engine's last input/output failure, 0 when there is none.
int erreurSystemeBase(const QSqlDatabase& base) {
    // With no engine handle, 0 is returned, which means no system error.
    sqlite3* connexion = poigneeMoteur(base);
    return connexion ? sqlite3_system_errno(connexion) : 0;
}

} // namespace

QString causeSysteme(int erreur) {
    switch (erreur) {
    case ENOSPC:
    // An exceeded disk quota is reported as a full disk.
    case EDQUOT:
        return QStringLiteral("Le disque est plein.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Accès refusé : droits insuffisants.");
    case EROFS:
        return QStringLiteral("Le disque est en lecture seule.");
    case ENOENT:
        return QStringLiteral("Fichier ou dossier introuvable.");
    case ENOTDIR:
        return QStringLiteral("Un élément du chemin n'est pas un dossier.");
    case EIO:
        return QStringLiteral("Erreur de lecture ou d'écriture sur le disque.");
    default:
        // Other errnos show their number and the C library's text, decoded from the local 8-bit
        // encoding.
        return QStringLiteral("Erreur système n° %1 (%2).")
            .arg(erreur)
            .arg(QString::fromLocal8Bit(std::strerror(erreur)));
    }
}

QString causeBase(const QSqlDatabase& base, const QSqlError& erreur, const QString& chemin) {
    // A native code that is not numeric reads as 0, which falls to the default case and shows the
    // driver's message.
    return causeMoteur(erreur.nativeErrorCode().toInt(), erreurSystemeBase(base), chemin,
                       erreur.text());
}

QString causeMoteur(int codeEtendu, int systeme, const QString& chemin, const QString& texte) {
    // The low byte of an extended code is its primary code, so SQLITE_IOERR_WRITE is handled as
    // SQLITE_IOERR.
    const int code = codeEtendu & 0xff;
    // The errno is used only for these three codes, where it can tell a full disk from a refused
    // access; for a busy or locked database it is ignored.
    if (systeme != 0 && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_FULL))
        return causeSysteme(systeme);
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("La base « %1 » est verrouillée par un autre programme.").arg(chemin);
    case SQLITE_READONLY:
        return QStringLiteral("La base « %1 » est en lecture seule.").arg(chemin);
    case SQLITE_FULL:
        // With no errno recorded, a full database is described as the ENOSPC case.
        return causeSysteme(ENOSPC);
    case SQLITE_CANTOPEN:
        return QStringLiteral("Le fichier « %1 » ne peut pas être ouvert.").arg(chemin);
    case SQLITE_NOTADB:
        return QStringLiteral("Le fichier « %1 » n'est pas une base de données.").arg(chemin);
    case SQLITE_CORRUPT:
        return QStringLiteral("La base « %1 » est endommagée.").arg(chemin);
    case SQLITE_IOERR:
        // With no errno recorded, any I/O error gets the generic read/write sentence.
        return causeSysteme(EIO);
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return causeSysteme(EACCES);
    default:
        // Unlisted codes show the engine's own message, trimmed.
        return QStringLiteral("Erreur de la base de données (%1).").arg(texte.trimmed());
    }
}
