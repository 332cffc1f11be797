#pragma once

#include <QString>

// The machine-wide settings folder this program uses when PLIXOR_WINDOWS_DIR names none.
QString dossierParametresParDefaut();

// The group of the shop's users, who may all write the settings.
QString groupeBoutique();

// Creates the settings folder `dossier` when it is missing, as the installer does: group
// `groupe`, mode 2775 (setgid, so that a settings file written there keeps the group),
// so that every user of the shop can write the settings. An existing folder is left as
// it is. Returns the start-up message saying why the folder could not be made so, empty
// when there is nothing to say.
QString creerDossierParametres(const QString& dossier, const QString& groupe);
