#pragma once

#include <QString>

class QSqlDatabase;
class QSqlError;

// French descriptions of why a file or the database could not be used, as the start-up
// messages show them: one or two short sentences.

// The cause of a failed system call, from its errno.
QString causeSysteme(int erreur);

// The cause of a failed database step on `base` (the file `chemin`). The engine's own
// operating-system error, when it recorded one, tells a full disk from a refused access.
QString causeBase(const QSqlDatabase& base, const QSqlError& erreur, const QString& chemin);

// The same from the engine's own result code, its operating-system error (0 when none)
// and its message.
QString causeMoteur(int codeEtendu, int systeme, const QString& chemin, const QString& texte);
