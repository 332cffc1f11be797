#pragma once

#include <QStringList>

// plixor_outils fec AAAA-MM-JJ AAAA-MM-JJ DOSSIER [BASE]: writes the accounting entries
// file of the period into DOSSIER, with the accounts of the program's settings file, and
// prints its path. Exit status 0 when written, 2 otherwise.
int commandeFec(const QStringList& arguments);
