#pragma once

#include "core/contexteapplication.h"

#include <QString>
#include <QStringList>
#include <optional>

// The settings file every part of the program uses.
inline const QString nomFichierParametres = QStringLiteral("plixor_boucherie.ini");

// The nearest 16-bit signed integer (halves to even), or nothing when out of range.
std::optional<qint16> entier16(double valeur);

// The number of this start's backup copy from the stored "sauvegardes numero" and
// "sauvegardes nombre": numbers run 1, 2, ..., nombre, 0, 1, ...
int numeroSauvegardeSuivant(const QString& numero, const QString& nombre);

struct ResultatDemarrage {
    QString erreurParametres; // why the default settings folder could not be made shared
    int numeroSauvegarde = 0;
    bool copieFaite = false;
    QString erreurSauvegarde; // why the copy could not be made; empty when there is nothing to say
    QString cheminBase;
    QString erreurBase; // empty when the database is open

    // The texts the main window shows at start-up, one message box each.
    QStringList messages() const;
};

// The start-up steps that come before the main window's own controls: the settings
// file name, the database path, the backup folder and the copy of that database, the
// backup number, then the database itself. Every step runs even when an earlier one
// failed.
ResultatDemarrage demarrer(ContexteApplication& contexte);
