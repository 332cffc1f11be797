/*
 * Owns one named Qt database connection per object, with the name made unique by a UUID, so two
 * contexts never share a connection. It also caches prepared statements by their SQL text, and the
 * cache is emptied before the connection is removed.
 */
#include "core/contexteapplication.h"

#include "core/parametreini.h"
#include "core/shopdatabase.h"
#include "core/tetejournal.h"

#include <QDir>
#include <QUuid>

ContexteApplication::ContexteApplication(ProgramLocation programme)
    : m_programme(std::move(programme)),
      m_connexion(QStringLiteral("boutique-") + QUuid::createUuid().toString()) {}

ContexteApplication::~ContexteApplication() {
    fermerBaseDonnees();
}

QString ContexteApplication::parametre(const QString& section, const QString& cle,
                                       const QString& valeur, qint16 mode) const {
    return ParametreINI(section, cle, valeur, FichierParametres, mode, m_programme);
}

QString ContexteApplication::ouvrirBaseDonnees(const QString& chemin) {
    // Closing first also drops every cached statement of the previous database.
    fermerBaseDonnees();
    // Both paths are cleaned before comparing, so "dir/./shop.db" still matches the default path
    // and is allowed to be created.
    const bool parDefaut =
        QDir::cleanPath(chemin) == QDir::cleanPath(m_programme.defaultDatabasePath());
    const QString erreur = ouvrirBase(m_connexion, chemin, parDefaut);
    // The handle is fetched without opening it, and this happens even when opening failed; the
    // journal-head file is also set before the error is returned.
    BaseDonnees = QSqlDatabase::database(m_connexion, false);
    m_fichierTete = fichierTete(windowsFolder(), chemin);
    suivreTete(m_connexion, m_fichierTete);
    return erreur;
}

QSqlQuery& ContexteApplication::requetePreparee(const QString& sql) {
    // Statements are keyed by their exact SQL text, so a change in spacing prepares a separate
    // statement.
    auto trouvee = m_requetes.find(sql);
    if (trouvee == m_requetes.end()) {
        QSqlQuery requete(BaseDonnees);
        requete.prepare(sql);
        trouvee = m_requetes.insert(sql, requete);
    }
    return *trouvee;
}

void ContexteApplication::oublierRequete(const QString& sql) {
    m_requetes.remove(sql);
}

void ContexteApplication::fermerBaseDonnees() {
    // The statements and BaseDonnees give up the connection before removeDatabase, so no query or
    // handle still uses it when it is removed.
    m_requetes.clear();
    // When the database was never opened there is nothing to close.
    if (!QSqlDatabase::contains(m_connexion))
        return;
    BaseDonnees.close();
    BaseDonnees = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connexion);
}
