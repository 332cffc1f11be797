/*
 * Tests the schema upgrade that adds an animal code column to sale lines. The fixture turns a
 * fresh shop back into a version 5 database: it drops the column, sets the version and seeds
 * catalogue names chosen to be awkward. Its ligne() writes a line with its journal entry as that
 * version would have. Reopening through the context runs the upgrade. The first test checks which
 * lines get a code from the catalogue names, that one 'remplissage' entry records the filling, and
 * that the journal still verifies. The second checks that a code changed after an ordinary sale is
 * reported.
 */
#include "core/operations.h"
#include "core/shopdatabase.h"
#include "core/tva.h"
#include "journal/verificationjournal.h"
#include "journalessai.h"
#include "till/ticket.h"

namespace {

// A shop at schema version 5 (no animal code column), its lines written with their
// journal entries as the program of that version wrote them, then opened by this one.
class CodeBeteMiseAJour : public JournalEssai {
protected:
    void SetUp() override {
        JournalEssai::SetUp();
        // The index must go first, since SQLite refuses to drop a column that an index still uses.
        executerSql(base(), QStringLiteral("DROP INDEX operations_codebete"));
        executerSql(base(), QStringLiteral("ALTER TABLE OPERATIONS DROP COLUMN codebete"));
        // Version 5 makes the next ouvrirBaseDonnees run the upgrade on these rows.
        executerSql(base(), QStringLiteral("PRAGMA user_version = 5"));
        // The names include one that is the start of another ("Bœuf" and "Bœuf haché"), one ending
        // in a code-like word, and one split by CRLF. They exercise how a sold line is matched
        // against the catalogue.
        for (const QString& nom :
             {QStringLiteral("Entrecôte"), QStringLiteral("Saucisse AB12"), QStringLiteral("Bœuf"),
              QStringLiteral("Bœuf haché"), QStringLiteral("Côte\r\nde veau")})
            executerSql(base(),
                        QStringLiteral("INSERT INTO CONSOMMATIONS (code, famille, libelle, prix, "
                                       "TauxTVA, mesure) VALUES (1, 'Boeuf', ?, 10, 5.5, 'kg')"),
                        {nom});
    }

    // ligne1 becomes the first line of the label, with a fixed quantity line added after it. The
    // entry is built from the row read back, so before the upgrade the journal matches the table
    // exactly.
    qint64 ligne(const QString& ligne1) {
        executerSql(base(),
                    QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, "
                                   "paiement, libelle, tauxtva) VALUES (9, '2026-11-29 10:00:00', "
                                   "-10, '   ', ?, 5.5)"),
                    {ligne1 + QStringLiteral("\r\n1 kg  x 10 €ht (€ht/ kg ) = 10 € ht")});
        const qint64 id = dernierId("OPERATIONS");
        journal(Evenement::vente, QStringLiteral("OPERATIONS"), QString::number(id),
                texteLignes(QStringLiteral("OPERATIONS"), QStringLiteral("id = ?"), id),
                le(2026, 11, 29));
        return id;
    }

    // No head file is passed, so only the chain and the rows are checked.
    RapportJournal verifier() { return verifierJournal(base(), std::nullopt); }
};

TEST_F(CodeBeteMiseAJour, FillsTheCodeWhereTheCatalogueTellsItAndTheJournalStillChecks) {
    const struct {
        QString ligne1;
        QString code; // null when none
    } cas[] = {
        {QStringLiteral("Entrecôte FR123"), QStringLiteral("FR123")},
        {QStringLiteral("Rôti renommé FR5"), QString()},              // renamed since
        {QStringLiteral("Saucisse AB12 FR7"), QStringLiteral("FR7")}, // name ends like a code
        {QStringLiteral("Saucisse AB12 "), QString()},                // sold without a code
        {QStringLiteral("Bœuf haché FR9"), QString()},                // "Bœuf" fits too
        {QStringLiteral("Bœuf FR8"), QStringLiteral("FR8")},
        {QStringLiteral("Côte de veau FR4"), QStringLiteral("FR4")},
        {QStringLiteral("ANNULATION Entrecôte FR123"), QStringLiteral("FR123")},
    };
    QList<qint64> ids;
    for (const auto& [ligne1, code] : cas)
        ids.append(ligne(ligne1));
    // The journal must be sound before the upgrade, so any later failure comes from the upgrade
    // itself.
    ASSERT_TRUE(verifier().integre);

    // Reopening the database is what runs the upgrade.
    ASSERT_EQ(contexte.ouvrirBaseDonnees(chemin()), QString());
    EXPECT_EQ(valeurSql(base(), QStringLiteral("PRAGMA user_version")).toInt(), versionSchema);
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const QVariant code = valeurSql(
            base(), QStringLiteral("SELECT codebete FROM OPERATIONS WHERE id = ?"), {ids[i]});
        // Nullness is checked apart, because a null QVariant gives an empty string and QString
        // equality treats null and empty alike.
        EXPECT_EQ(code.isNull(), cas[i].code.isNull()) << cas[i].ligne1.toStdString();
        EXPECT_EQ(code.toString(), cas[i].code) << cas[i].ligne1.toStdString();
    }
    // All filled lines share a single entry, not one entry each.
    EXPECT_EQ(valeurSql(base(), QStringLiteral("SELECT count(*) FROM JOURNAL WHERE evenement = "
                                               "'remplissage'"))
                  .toInt(),
              1);
    const RapportJournal sain = verifier();
    EXPECT_TRUE(sain.integre) << sain.message.toStdString();

    // A filled line cancelled at the till since is accounted for by its entry.
    ASSERT_EQ(supprimerOperation(base(), ids[0]), Suppression::faite);
    EXPECT_TRUE(verifier().integre) << verifier().message.toStdString();

    executerSql(base(), QStringLiteral("UPDATE OPERATIONS SET codebete = 'FR999' WHERE id = ?"),
                {ids[5]});
    const RapportJournal change = verifier();
    EXPECT_FALSE(change.integre);
    EXPECT_TRUE(change.message.contains(QStringLiteral("codebete")))
        << change.message.toStdString();
}

// Here the line is written by the upgraded program with its code, so its sale entry already holds
// the code.
TEST_F(CodeBeteMiseAJour, ACodeChangedOnALineSoldSinceShows) {
    ASSERT_EQ(contexte.ouvrirBaseDonnees(chemin()), QString());
    contexte.DateTicket = le(2026, 12, 1);
    ASSERT_TRUE(
        AjouterOperation(contexte, 9, -10, QString(),
                         QStringLiteral("Entrecôte FR1\r\n1 kg  x 10 €ht (€ht/ kg ) = 10 € ht"),
                         tauxReduit, QStringLiteral("FR1"))
            .reussi());
    EXPECT_TRUE(verifier().integre) << verifier().message.toStdString();
    // This is the only sale line in this test. The change is only in letter case, so the
    // comparison must be case-sensitive to catch it.
    executerSql(base(), QStringLiteral("UPDATE OPERATIONS SET codebete = 'fr1'"));
    const RapportJournal change = verifier();
    EXPECT_FALSE(change.integre);
    EXPECT_TRUE(change.message.contains(QStringLiteral("codebete")))
        << change.message.toStdString();
}

} // namespace
