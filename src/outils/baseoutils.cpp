/*
 * Locates the shop program's database and opens it under a connection name unique to each
 * BaseOutils, so that several instances can live beside other connections.
 */
#include "outils/baseoutils.h"

#include "core/demarrage.h"
#include "core/parametreini.h"
#include "core/shopdatabase.h"

#include <QCoreApplication>
#include <QUuid>

ProgramLocation programmeBoutique() {
    return {QCoreApplication::applicationDirPath(), QStringLiteral("plixor_boucherie")};
}

QString cheminBaseProgramme() {
    const ProgramLocation programme = programmeBoutique();
    return ParametreINI(QStringLiteral("system"), QStringLiteral("database"),
                        programme.defaultDatabasePath(), nomFichierParametres, Lire, programme);
}

BaseOutils::BaseOutils(const QString& chemin)
    : m_connexion(QStringLiteral("outils-") + QUuid::createUuid().toString()) {
    m_erreur = ouvrirBase(m_connexion, chemin, false);
    // The second argument false fetches the connection without opening it again, whatever
    // ouvrirBase reported.
    m_base = QSqlDatabase::database(m_connexion, false);
}

// The member handle is emptied before removeDatabase, which expects no QSqlDatabase copy of the
// connection to remain.
BaseOutils::~BaseOutils() {
    m_base.close();
    m_base = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connexion);
}
