#pragma once

#include <QStringList>

// "tracabilite AAAA-MM-JJ AAAA-MM-JJ FICHIER.csv [--code CODE] [BASE]": the traceability
// register of the period (of one animal's code with --code) written as a spreadsheet
// file, as the register's window exports it.
int commandeTracabilite(const QStringList& arguments);
