/*
 * Shared gtest fixture for the account tests. SetUp opens a fresh shop database in a TestFolders
 * folder through ContexteApplication. The helpers wrap executerSql and valeurSql with bound
 * values. vente and factureStockee write OPERATIONS and FACTURES rows with the columns the tests
 * need. contenu turns three tables into one text, so a test can check that a failed write changed
 * nothing.
 */
#pragma once

#include "core/contexteapplication.h"
#include "core/shopdatabase.h"
#include "sqlessai.h"
#include "testfolders.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <gtest/gtest.h>

// A fresh shop database for one test of the account writes, with helpers to put rows in
// and read values back through plain SQL.
class BaseComptesTest : public testing::Test {
protected:
    // ouvrirBaseDonnees returns an empty string on success and an error text otherwise; the
    // assertion stops the test here on failure.
    void SetUp() override { ASSERT_EQ(contexte.ouvrirBaseDonnees(chemin()), QString()); }

    QString chemin() const { return dossiers.baseDonnees(); }
    QSqlDatabase& base() { return contexte.BaseDonnees; }

    static QString texte(const char* utf8) { return QString::fromUtf8(utf8); }
    // A null value typed as a string, so binding it stores SQL NULL.
    static QVariant nul() { return QVariant(QMetaType(QMetaType::QString)); }
    // Parses text in the stored date format, for example "2005-03-15 10:23:45".
    static QDateTime moment(const char* stocke) { return lireDateBase(texte(stocke)); }

    void executer(const QString& sql, const QVariantList& valeurs = {}) {
        executerSql(base(), sql, valeurs);
    }
    QVariant valeur(const QString& sql, const QVariantList& valeurs = {}) {
        return valeurSql(base(), sql, valeurs);
    }

    qint64 compter(const QString& sql, const QVariantList& valeurs = {}) {
        // A NULL or non-numeric result reads as 0.
        return valeur(sql, valeurs).toLongLong();
    }

    // One sale line as the till writes it.
    void vente(int client, const char* date, double prix,
               const QString& libelle = QStringLiteral("Steak FR1\r\n1 kg  x 10 €ht (€ht/ kg ) = "
                                                       "10 € ht"),
               const QVariant& facture = nul()) {
        // paiement is always three spaces, and facture defaults to NULL, which leaves the line
        // open, not yet invoiced.
        executer(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, paiement, "
                                "libelle, facture) VALUES (?, ?, ?, '   ', ?, ?)"),
                 {client, texte(date), prix, libelle, facture});
    }

    void factureStockee(const QString& numero, int client = 9, double totalTtc = -1,
                        const QVariant& lettrage = nul()) {
        // TotalHT and TotalTTC both take totalTtc, tva is 0 and the date is fixed.
        executer(QStringLiteral("INSERT INTO FACTURES (FACTURE, numeroreservation, date, TotalHT, "
                                "TotalTTC, tva, lettrage) VALUES (?, ?, '2005-01-01 00:00:00', "
                                "?, ?, 0, ?)"),
                 {numero, client, totalTtc, totalTtc, lettrage});
    }

    // Everything stored, as one text: a failed write must leave it as it was.
    QString contenu() {
        QString tout;
        // Each table's rows are sorted by their first column and end with a newline, so even an
        // empty or unreadable table adds a line to the text.
        for (const char* table : {"OPERATIONS", "FACTURES", "PAIEMENTS"}) {
            QSqlQuery requete(base());
            requete.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)));
            while (requete.next())
                for (int i = 0; i < requete.record().count(); ++i)
                    tout += requete.value(i).toString() + QLatin1Char('|');
            tout += QLatin1Char('\n');
        }
        return tout;
    }

    // Declared before contexte because members are built in declaration order and contexte is
    // built from dossiers.
    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
};
