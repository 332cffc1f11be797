/*
 * Derives every per-installation path from the running executable's folder and base name, and
 * picks the machine-wide settings folder from an environment variable or a default.
 */
#include "core/programlocation.h"

#include "core/dossierparametres.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

ProgramLocation ProgramLocation::current() {
    QString executable =
        QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    // Without an application object, or when Qt gives no path, the /proc/self/exe link is resolved
    // to the executable's real path.
    if (executable.isEmpty())
        executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QFileInfo info(executable);
    // completeBaseName drops only the last suffix, so /opt/x/caisse.v2.bin gives folder /opt/x and
    // baseName caisse.v2.
    return {info.absolutePath(), info.completeBaseName()};
}

QString ProgramLocation::defaultDatabasePath() const {
    return QDir(folder).filePath(baseName + QStringLiteral(".mdb"));
}

QString ProgramLocation::defaultIniPath() const {
    return QDir(folder).filePath(baseName + QStringLiteral(".ini"));
}

QString ProgramLocation::backupFolder() const {
    return QDir(folder).filePath(QStringLiteral("Sauvegardes"));
}

QString ProgramLocation::backupPath(int numero) const {
    return QDir(backupFolder())
        .filePath(baseName + QLatin1Char('_') + QString::number(numero) + QStringLiteral(".mdb"));
}

QString ProgramLocation::backupLogPath() const {
    return QDir(folder).filePath(QStringLiteral("Sauvegardes.log"));
}

QString ProgramLocation::archiveFolder() const {
    return QDir(folder).filePath(QStringLiteral("Archives"));
}

QString windowsFolder() {
    // An empty variable counts as unset.
    const QString configured = qEnvironmentVariable("PLIXOR_WINDOWS_DIR");
    return configured.isEmpty() ? dossierParametresParDefaut() : configured;
}
