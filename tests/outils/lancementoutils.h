#pragma once

#include "testfolders.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// The built plixor_outils run as a process of its own: its exit status (-1 when it
// crashed or hung) and what it wrote.
struct Execution {
    int code = -1;
    QString sortie;
    QString erreurs;
};

Execution lancerOutils(const QStringList& arguments);

// A fresh program folder, settings folder and database holding one sale line, written by
// the program's own code.
class BaseVendue : public ::testing::Test {
protected:
    void SetUp() override;

    TestFolders m_dossiers;
    QString m_chemin = m_dossiers.programme().defaultDatabasePath();
    qint64 m_ligne = 0;
};
