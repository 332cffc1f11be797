/*
 * Runs the till helper as a child process and reads back what it reported. The child's standard
 * output goes to a file in the test folder with a random name. While the child runs, the parent
 * reads that whole file again on each poll. tuer sends SIGKILL, and the destructor kills a child
 * that is still running and then deletes the file. tuerAuHasard chains these steps: start, wait a
 * random time, kill, then parse the reports.
 */
#include "lancementcaisse.h"

#include "testfolders.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QUuid>

#include <csignal>

ProcessusCaisse::ProcessusCaisse(const TestFolders& dossiers, const QStringList& arguments)
    : m_fichierSortie(dossiers.path(QStringLiteral("sortie-") +
                                    QUuid::createUuid().toString(QUuid::WithoutBraces))) {
    // The helper expects the mode, then the program folder, then the settings folder, then any
    // further arguments, so both folders go right after the first argument.
    QStringList tous{arguments.first(), dossiers.programFolder(), dossiers.windowsFolder()};
    tous += arguments.mid(1);
    m_processus.setStandardOutputFile(m_fichierSortie);
    m_processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_processus.start(QStringLiteral(PLIXOR_ESSAI_CAISSE), tous);
    m_processus.waitForStarted();
}

ProcessusCaisse::~ProcessusCaisse() {
    if (m_processus.state() != QProcess::NotRunning)
        tuer();
    QFile::remove(m_fichierSortie);
}

QByteArray ProcessusCaisse::sortie() const {
    QFile fichier(m_fichierSortie);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

bool ProcessusCaisse::attendreRapports(int nombre) {
    const QDeadlineTimer delai(60'000);
    // Counting newlines counts only finished report lines, since rapporter ends each one with a
    // newline; a line the child is still writing does not count.
    while (sortie().count('\n') < nombre) {
        if (m_processus.state() == QProcess::NotRunning || delai.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

void ProcessusCaisse::tuer() {
    ::kill(static_cast<pid_t>(m_processus.processId()), SIGKILL);
    m_processus.waitForFinished(60'000);
}

bool ProcessusCaisse::attendreFin() {
    return m_processus.waitForFinished(600'000) &&
           m_processus.exitStatus() == QProcess::NormalExit && m_processus.exitCode() == 0;
}

Rapports ProcessusCaisse::rapports() const {
    return lireRapports(sortie());
}

Rapports tuerAuHasard(const QString& mode, const TestFolders& dossiers, std::mt19937& hasard) {
    ProcessusCaisse caisse(dossiers, {mode});
    // One start in five is killed after a blind wait of 0 to 40 ms, which can land during
    // start-up. Otherwise the kill comes 0 to 50 ms after "pret" and one more report, or at once
    // if that wait fails.
    if (hasard() % 5 == 0)
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 40'000)(hasard));
    else if (caisse.attendreRapports(2))
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 50'000)(hasard));
    caisse.tuer();
    return caisse.rapports();
}
