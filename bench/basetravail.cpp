#include "basetravail.h"

#include "basereference.h"
#include "shopdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>

namespace {

void supprimer(const QString& chemin) {
    QFile::remove(chemin);
    QFile::remove(chemin + QStringLiteral("-wal"));
    QFile::remove(chemin + QStringLiteral("-shm"));
}

QString creerVide(const QString& chemin) {
    const QString connexion = QStringLiteral("base-vide");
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
    else if (!QFile::copy(modele, m_chemin))
        m_erreur = QStringLiteral("copie de %1 impossible").arg(modele);
}

BaseTravail::~BaseTravail() {
    supprimer(m_chemin);
}
