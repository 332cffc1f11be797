#pragma once

#include <QStringList>

// Runs the command named by the first of `arguments` with the others; returns its exit
// status (see outils/codesortie.h). No command, or an unknown one, prints the usage.
int lancerCommande(const QStringList& arguments);
