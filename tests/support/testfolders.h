#pragma once

#include "core/programlocation.h"
#include "qtprinters.h"

#include <QString>
#include <QTemporaryDir>

// A fresh program folder and machine-wide settings folder for one test. The settings
// folder is published through PLIXOR_WINDOWS_DIR for the test's lifetime.
class TestFolders {
public:
    TestFolders();
    ~TestFolders();

    ProgramLocation programme() const;
    QString programFolder() const;
    QString windowsFolder() const;
    QString settingsFile() const;                // the shared settings file, plixor_boucherie.ini
    QString path(const QString& relative) const; // inside the temporary root
    // The shop database of the test: the program's default file, or a fresh database on
    // the PostgreSQL server the tests run against (see grappeessai.h), made at first use.
    QString baseDonnees() const;

private:
    QTemporaryDir m_root;
    mutable QString m_basePostgresql;
    QByteArray m_previousWindowsDir;
};
