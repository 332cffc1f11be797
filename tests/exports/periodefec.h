#pragma once

#include "core/contexteapplication.h"
#include "testfolders.h"

#include <QDate>
#include <QString>
#include <gtest/gtest.h>

// A fresh shop whose March 2026 holds, written by the program's own writers: an invoice
// at two rates for Françoise Lœuvre and its credit note; an invoice for a client whose
// name holds a quote, a tab and a line break, paid in two parts (card, cash) and matched
// on 16 March; and an invoice stored before invoices kept their totals per rate.
class PeriodeFec : public testing::Test {
protected:
    void SetUp() override;

    QSqlDatabase& base() { return m_contexte.BaseDonnees; }
    // Sets the shop's SIRET in the settings file the program and its tools read.
    void donnerSiret(const QString& siret = QStringLiteral("732 829 320 00074"));
    // The expected file of the period, as written in ISO 8859-15.
    static QByteArray attendu();

    static inline const QDate du{2026, 3, 1};
    static inline const QDate au{2026, 3, 31};
    static inline const QString nomFichier = QStringLiteral("732829320FEC20261231.txt");

    TestFolders m_dossiers;
    ContexteApplication m_contexte{m_dossiers.programme()};

private:
    void ticket(int client, const QDateTime& moment,
                const QList<std::pair<double, double>>& lignes);
    void facturer(int client, const QDateTime& ticket, const QDateTime& moment);
};
