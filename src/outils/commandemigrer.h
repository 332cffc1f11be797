#pragma once

#include <QStringList>

// plixor_outils migrer postgresql://… [BASE]: copies the shop's SQLite database (BASE, by
// default the program's) into an empty PostgreSQL database, then checks the copy's
// journal. Exit status 0 when copied and sound, 1 when the copied journal is not, 2 when
// nothing was copied.
int commandeMigrer(const QStringList& arguments);
