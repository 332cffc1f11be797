/*
 * Builds a temporary root with programme and windows subfolders, and points PLIXOR_WINDOWS_DIR at
 * the windows one while the object lives. The database is the program's default file on SQLite
 * runs. Otherwise it is a PostgreSQL database, created at the first baseDonnees call and dropped
 * by the destructor.
 */
#include "testfolders.h"

#include "grappeessai.h"

#include <QDir>

TestFolders::TestFolders() : m_previousWindowsDir(qgetenv("PLIXOR_WINDOWS_DIR")) {
    QDir(m_root.path()).mkpath(QStringLiteral("programme"));
    QDir(m_root.path()).mkpath(QStringLiteral("windows"));
    qputenv("PLIXOR_WINDOWS_DIR", windowsFolder().toUtf8());
}

TestFolders::~TestFolders() {
    if (!m_basePostgresql.isEmpty())
        supprimerBaseEssai(m_basePostgresql);
    // qgetenv gives empty both for an unset and an empty variable, so either case leaves the
    // variable unset afterwards.
    if (m_previousWindowsDir.isEmpty())
        qunsetenv("PLIXOR_WINDOWS_DIR");
    else
        qputenv("PLIXOR_WINDOWS_DIR", m_previousWindowsDir);
}

ProgramLocation TestFolders::programme() const {
    return {programFolder(), QStringLiteral("plixor_boucherie")};
}

QString TestFolders::programFolder() const {
    return path(QStringLiteral("programme"));
}

QString TestFolders::windowsFolder() const {
    return path(QStringLiteral("windows"));
}

QString TestFolders::settingsFile() const {
    return QDir(windowsFolder()).filePath(QStringLiteral("plixor_boucherie.ini"));
}

QString TestFolders::path(const QString& relative) const {
    return QDir(m_root.path()).filePath(relative);
}

QString TestFolders::baseDonnees() const {
    if (serveurEssai().isEmpty())
        return programme().defaultDatabasePath();
    if (m_basePostgresql.isEmpty())
        m_basePostgresql = creerBaseEssai();
    return m_basePostgresql;
}
