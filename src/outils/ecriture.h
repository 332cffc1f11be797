#pragma once

#include <QString>

// A line of the command's report on its standard output, in UTF-8.
void ecrireSortie(const QString& texte);
// A line on its standard error: an error, or the usage.
void ecrireErreur(const QString& texte);
