/*
 * Manages a per-process scratch database in the benchmark cache folder, named by the process id.
 * The constructor first removes any file left at that path. It then either copies the model file
 * and flushes it to disk, or creates an empty database through `ouvrirBase`. Failures are kept as
 * text for `erreur()` rather than thrown. The destructor removes the file and its `-wal` and
 * `-shm` companions again.
 */
#include "basetravail.h"

#include "basereference.h"
#include "core/shopdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>

#include <unistd.h>

namespace {

// A leftover from an earlier process with the same id would otherwise mix its side files with the
// new copy.
void supprimer(const QString& chemin) {
    QFile::remove(chemin);
    QFile::remove(chemin + QStringLiteral("-wal"));
    QFile::remove(chemin + QStringLiteral("-shm"));
}

// The copy reaches the disk before the timing starts, so the first durable writes do
// not pay for flushing it.
bool copier(const QString& modele, const QString& chemin) {
    if (!QFile::copy(modele, chemin))
        return false;
    QFile copie(chemin);
    return copie.open(QIODevice::ReadWrite) && ::fsync(copie.handle()) == 0;
}

QString creerVide(const QString& chemin) {
    const QString connexion = QStringLiteral("base-vide");
    // Uses a connection name of its own, removed right after, so the name is free for later
    // connections.
    QString erreur = ouvrirBase(connexion, chemin, true);
    QSqlDatabase::database(connexion, false).close();
    QSqlDatabase::removeDatabase(connexion);
    return erreur;
}

} // namespace

BaseTravail::BaseTravail(const QString& modele)
    : m_chemin(
          QDir(dossierBases())
              .filePath(QStringLiteral("travail-%1.mdb").arg(QCoreApplication::applicationPid()))) {
    supprimer(m_chemin);
    if (modele.isEmpty())
        m_erreur = creerVide(m_chemin);
    else if (!copier(modele, m_chemin))
        m_erreur = QStringLiteral("copie de %1 impossible").arg(modele);
}

BaseTravail::~BaseTravail() {
    supprimer(m_chemin);
}
