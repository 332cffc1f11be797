#pragma once

#include "core/resultat.h"

#include <QString>

// The "database" setting names either an SQLite file (a path) or a PostgreSQL database
// by its URI, postgresql://user@host:port/dbname. The password is never in the settings
// file: libpq reads it from ~/.pgpass, the file PGPASSFILE names, or PGPASSWORD.
struct AdressePostgresql {
    QString utilisateur;
    QString hote;
    int port = 5432;
    QString base;
};

// Whether `reglage` is a PostgreSQL URI rather than a file path.
bool estAdressePostgresql(const QString& reglage);

// The parts of a PostgreSQL URI; a URI holding a password, or without a host or a
// database, is refused with the reason in French.
Resultat<AdressePostgresql> lireAdressePostgresql(const QString& uri);
