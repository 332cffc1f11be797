#pragma once

#include "rapports.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <random>

class TestFolders;

// The till helper (essaicaisse) running on a test's program and settings folders, its
// reports written to a file of its own so that it never waits on a full pipe.
class ProcessusCaisse {
public:
    ProcessusCaisse(const TestFolders& dossiers, const QStringList& arguments);
    ~ProcessusCaisse();

    // Waits until the helper has reported `nombre` lines; false when it ended or took more
    // than a minute.
    bool attendreRapports(int nombre);
    // Kills it with SIGKILL, as a crash or a power cut stops it, and waits for its end.
    void tuer();
    // Waits for its own end; true when it ended normally with code 0.
    bool attendreFin();
    Rapports rapports() const;

private:
    QByteArray sortie() const;

    QString m_fichierSortie;
    QProcess m_processus;
};

// Starts the helper in `mode` and kills it at a random moment: mostly once it has kept
// something, now and then during its start-up (the backup copy, the opening).
Rapports tuerAuHasard(const QString& mode, const TestFolders& dossiers, std::mt19937& hasard);
