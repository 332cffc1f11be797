/*
 * Test fixture that writes shop rows directly in SQL and journals each one with journaliser at a
 * chosen moment, as the program's writers would have at that time. Each helper reads the affected
 * rows back through lireLignes and texteCanonique, so the entry holds the rows exactly as stored.
 * vente, paiement and facture journal after their inserts, while annulation reads the row before
 * deleting it. Entries chain in call order, so tests must call helpers in the order the events
 * happened.
 */
#pragma once

#include "core/contexteapplication.h"
#include "core/journal.h"
#include "core/tablesjournal.h"
#include "sqlessai.h"
#include "testfolders.h"

#include <QDateTime>
#include <QSqlQuery>
#include <gtest/gtest.h>

// A fresh shop database whose rows are written with their journal entries at chosen
// moments, as the program's writers would have written them then.
class JournalEssai : public testing::Test {
protected:
    // ASSERT here stops the test before any helper writes to a base that failed to open.
    void SetUp() override { ASSERT_EQ(contexte.ouvrirBaseDonnees(chemin()), QString()); }

    QString chemin() const { return dossiers.baseDonnees(); }
    QSqlDatabase& base() { return contexte.BaseDonnees; }

    static QDateTime le(int annee, int mois, int jour, int heure = 10) {
        return QDateTime(QDate(annee, mois, jour), QTime(heure, 0));
    }

    // The rows of `table` chosen by `condition`, as the journal records them.
    QString texteLignes(const QString& table, const QString& condition, const QVariant& valeur) {
        // If the read fails, the failure is recorded and an empty text is returned, so that entry
        // holds no row data.
        QString erreur;
        const auto lignes = lireLignes(base(), table, condition, {valeur}, erreur);
        EXPECT_TRUE(lignes) << erreur.toStdString();
        return lignes ? texteCanonique(*lignes) : QString();
    }

    void journal(Evenement evenement, const QString& table, const QString& cle,
                 const QString& donnees, const QDateTime& moment) {
        const auto entree = journaliser(base(), evenement, table, cle, donnees, moment);
        ASSERT_TRUE(entree.reussi()) << entree.erreur.toStdString();
    }

    // The largest id is taken as the row just inserted by the caller.
    qint64 dernierId(const char* table) {
        return valeurSql(base(), QStringLiteral("SELECT max(id) FROM %1").arg(QLatin1String(table)))
            .toLongLong();
    }

    // A sale line of `prix` (negative, excluding VAT) at `taux` percent (null: none kept).
    qint64 vente(const QDateTime& moment, double prix, const QVariant& taux) {
        // The moment is stored in the same text format the program uses for dates.
        executerSql(base(),
                    QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, "
                                   "paiement, libelle, tauxtva) VALUES (9, ?, ?, '   ', 'x', ?)"),
                    {moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), prix, taux});
        const qint64 id = dernierId("OPERATIONS");
        journal(Evenement::vente, QStringLiteral("OPERATIONS"), QString::number(id),
                texteLignes(QStringLiteral("OPERATIONS"), QStringLiteral("id = ?"), id), moment);
        return id;
    }

    // The row is read before the delete, because afterwards there would be nothing to record.
    void annulation(const QDateTime& moment, qint64 id) {
        const QString texte =
            texteLignes(QStringLiteral("OPERATIONS"), QStringLiteral("id = ?"), id);
        executerSql(base(), QStringLiteral("DELETE FROM OPERATIONS WHERE id = ?"), {id});
        journal(Evenement::annulation, QStringLiteral("OPERATIONS"), QString::number(id), texte,
                moment);
    }

    // The payment's own date is fixed; only the moment of its entry varies.
    void paiement(const QDateTime& moment, double montant) {
        executerSql(base(),
                    QStringLiteral("INSERT INTO PAIEMENTS (numeroreservation, montant, type, date) "
                                   "VALUES (9, ?, 'CHQ', '2026-11-29 00:00:00')"),
                    {montant});
        const qint64 id = dernierId("PAIEMENTS");
        journal(Evenement::paiement, QStringLiteral("PAIEMENTS"), QString::number(id),
                texteLignes(QStringLiteral("PAIEMENTS"), QStringLiteral("id = ?"), id), moment);
    }

    // An invoice of one rate, without lines of its own.
    void facture(const QDateTime& moment, const QString& numero, double ht, double tva,
                 double taux) {
        // TotalTTC is ht plus tva; for example ht 100 and tva 5.5 give 105.5.
        executerSql(base(),
                    QStringLiteral("INSERT INTO FACTURES (FACTURE, numeroreservation, date, "
                                   "TotalHT, TotalTTC, tva) VALUES (?, 9, '2026-11-30 00:00:00', "
                                   "?, ?, ?)"),
                    {numero, ht, ht + tva, tva});
        // Exactly one VAT row is written, at the given rate, carrying the whole invoice.
        executerSql(base(),
                    QStringLiteral("INSERT INTO FACTURES_TVA (facture, taux, totalht, tva) "
                                   "VALUES (?, ?, ?, ?)"),
                    {numero, taux, ht, tva});
        // The entry holds the invoice row's text, a newline, then its VAT rows.
        journal(
            Evenement::facture, QStringLiteral("FACTURES"), numero,
            texteLignes(QStringLiteral("FACTURES"), QStringLiteral("FACTURE = ?"), numero) +
                QLatin1Char('\n') +
                texteLignes(QStringLiteral("FACTURES_TVA"), QStringLiteral("facture = ?"), numero),
            moment);
    }

    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
};
