#pragma once

#include <QString>

// The program folder and program file name from which the default database path,
// the default settings file, the backup names and the update folder are all formed.
struct ProgramLocation {
    QString folder;   // the folder of the running executable
    QString baseName; // the executable's file name without extension

    // The running executable, also when no application object exists yet.
    static ProgramLocation current();

    QString defaultDatabasePath() const;  // folder/baseName.mdb
    QString defaultIniPath() const;       // folder/baseName.ini
    QString backupFolder() const;         // folder/Sauvegardes
    QString backupPath(int numero) const; // folder/Sauvegardes/baseName_N.mdb
    QString backupLogPath() const;        // folder/Sauvegardes.log, beside the backup folder
    QString archiveFolder() const;        // folder/Archives, the journal's archives
};

// The machine-wide folder that holds settings files named without a folder:
// PLIXOR_WINDOWS_DIR when set, else /var/lib/plixor-boucherie.
QString windowsFolder();
