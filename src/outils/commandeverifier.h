#pragma once

#include <QStringList>

// plixor_outils verifier [BASE]: checks the journal of BASE (by default the program's
// database) against the head this machine keeps, and prints the finding. Exit status 0
// when the journal is sound, 1 when a fault is found, 2 when the database cannot be opened.
int commandeVerifier(const QStringList& arguments);
