#pragma once

#include <QString>

// The PostgreSQL server the database tests run against when PLIXOR_ESSAI_POSTGRESQL is
// set: it holds the URI of a database of that server, or names a file whose first line
// is one (the one tests/support/grappe-postgresql writes). Empty when the tests run on
// SQLite files.
QString serveurEssai();

// A new empty database on that server, by its URI; the test fails when none can be made.
QString creerBaseEssai();

// Removes a database creerBaseEssai made, even while connections to it remain.
void supprimerBaseEssai(const QString& uri);
