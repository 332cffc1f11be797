#pragma once

#include "core/programlocation.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// The program-wide values: the settings file name, the open shop database and the
// till's current ticket. One object per run (and per test), handed to the windows.
class ContexteApplication {
public:
    explicit ContexteApplication(ProgramLocation programme = ProgramLocation::current());
    ~ContexteApplication();
    ContexteApplication(const ContexteApplication&) = delete;
    ContexteApplication& operator=(const ContexteApplication&) = delete;

    const ProgramLocation& programme() const { return m_programme; }

    // ParametreINI on this program's settings file.
    QString parametre(const QString& section, const QString& cle, const QString& valeur,
                      qint16 mode) const;

    // Opens the shop database into BaseDonnees; the default database file is created
    // with its tables when missing, any other missing file is an error. Returns the
    // error's description, empty on success.
    QString ouvrirBaseDonnees(const QString& chemin);
    bool baseOuverte() const { return BaseDonnees.isOpen(); }
    // The file in the settings folder where this machine keeps the head of the open
    // database's journal.
    const QString& fichierTeteJournal() const { return m_fichierTete; }
    void fermerBaseDonnees();

    // A statement prepared once on BaseDonnees and kept for the statements the till runs
    // at every key press; forgotten when the database is closed.
    QSqlQuery& requetePreparee(const QString& sql);
    // Drops a kept statement, to be prepared again at its next use (after a failure).
    void oublierRequete(const QString& sql);

    QString FichierParametres;
    QSqlDatabase BaseDonnees;
    QDateTime DateTicket;         // the current ticket's date-time, to the second
    QList<qint64> LignesAjoutees; // ids of the current ticket's rows, newest first

private:
    ProgramLocation m_programme;
    QHash<QString, QSqlQuery> m_requetes;
    QString m_connexion;
    QString m_fichierTete;
};
