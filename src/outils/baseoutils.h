#pragma once

#include "core/programlocation.h"

#include <QSqlDatabase>
#include <QString>

// The program the commands serve, installed in the same folder as they are.
ProgramLocation programmeBoutique();

// The database the program itself opens: the "database" key of the "system" section of
// its settings file, else the database beside the program. The settings file is only read.
QString cheminBaseProgramme();

// A database the commands open for their run. The file must exist: a command never
// creates a database, which would hide a wrong path behind an empty journal.
class BaseOutils {
public:
    explicit BaseOutils(const QString& chemin);
    ~BaseOutils();
    BaseOutils(const BaseOutils&) = delete;
    BaseOutils& operator=(const BaseOutils&) = delete;

    // Why the database is not open, in French; empty when it is.
    const QString& erreur() const { return m_erreur; }
    QSqlDatabase& base() { return m_base; }

private:
    QString m_connexion;
    QString m_erreur;
    QSqlDatabase m_base;
};
