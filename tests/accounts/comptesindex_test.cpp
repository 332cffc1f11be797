/*
 * Tests how the schema is upgraded and which indexes the queries use. The upgrade test rebuilds,
 * in the current database, the indexes and user_version of versions 1 to 3, each also without the
 * rate column and FACTURES_TVA. It then reopens the database and checks the current version, the
 * index names, the NULL rates of old lines, an empty FACTURES_TVA and unchanged values. The index
 * test reads EXPLAIN QUERY PLAN output to check that each client list uses the expected index and
 * needs no temporary B-tree.
 */
#include "basecomptes.h"

#include <QUuid>

#include <vector>

namespace {

class ComptesIndexTest : public BaseComptesTest {
protected:
    // Only indexes with SQL text are listed, which leaves out the automatic indexes SQLite makes
    // for constraints.
    QStringList index(const char* table) {
        QStringList noms;
        QSqlQuery requete(base());
        requete.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                    "tbl_name = '%1' AND sql IS NOT NULL ORDER BY name")
                         .arg(QLatin1String(table)));
        while (requete.next())
            noms.append(requete.value(0).toString());
        return noms;
    }
    // Every value of the columns a database of an earlier version already had.
    QString valeursEcrites() {
        QString tout;
        for (const char* requete :
             {"SELECT id, numeroreservation, date, prix, paiement, libelle, facture FROM "
              "OPERATIONS ORDER BY id",
              "SELECT * FROM FACTURES ORDER BY 1", "SELECT * FROM PAIEMENTS ORDER BY 1"}) {
            QSqlQuery lecture(base());
            lecture.exec(QString::fromLatin1(requete));
            while (lecture.next())
                for (int i = 0; i < lecture.record().count(); ++i)
                    tout += lecture.value(i).toString() + QLatin1Char('|');
            tout += QLatin1Char('\n');
        }
        return tout;
    }
    QString plan(const QString& sql) {
        QString texte;
        QSqlQuery requete(base());
        requete.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        // Every '?' is bound to 1, which is enough for the planner to build a plan.
        for (qsizetype i = sql.count(QLatin1Char('?')); i > 0; --i)
            requete.addBindValue(1);
        requete.exec();
        while (requete.next())
            texte += requete.value(3).toString() + QLatin1Char('\n');
        return texte;
    }
};

} // namespace

// A database of an earlier version is brought to the current one when opened: its
// indexes give way to the current ones, and its rows stay as they were.
TEST_F(ComptesIndexTest, EarlierVersionsAreUpgraded) {
    // Before version 4 a line had no rate and an invoice no totals per rate.
    const std::vector<const char*> sansTaux = {"DROP INDEX operations_ouvertes",
                                               "ALTER TABLE OPERATIONS DROP COLUMN tauxtva",
                                               "DROP TABLE FACTURES_TVA"};
    // Each round starts from a database that the previous reopen has brought to the current
    // version. sansTaux runs first, then that round's steps set up an older version.
    const std::vector<const char*> versions[] = {
        {"DROP INDEX operations_ticket", "DROP INDEX factures_compte",
         "DROP INDEX paiements_compte", "DROP INDEX operations_facturees",
         "CREATE INDEX operations_ticket ON OPERATIONS (numeroreservation, date)",
         "CREATE INDEX operations_facture ON OPERATIONS (facture)",
         "CREATE INDEX factures_client ON FACTURES (numeroreservation)",
         "CREATE INDEX paiements_client ON PAIEMENTS (numeroreservation)",
         "PRAGMA user_version = 1"},
        {"DROP INDEX operations_ticket",
         "CREATE INDEX operations_compte ON OPERATIONS (numeroreservation, date, facture, prix)",
         "PRAGMA user_version = 2"},
        {"CREATE INDEX operations_ouvertes ON OPERATIONS (numeroreservation, date, facture, "
         "prix) WHERE facture IS NULL",
         "PRAGMA user_version = 3"},
    };
    // Both lines are written before any downgrade, so after each upgrade both have a NULL tauxtva.
    vente(1, "2005-03-15 10:23:45", -25);
    vente(1, "2005-03-14 10:00:00", -10, QStringLiteral("00000001"));
    for (const auto& version : versions) {
        for (const char* instruction : sansTaux)
            executer(QString::fromLatin1(instruction));
        for (const char* instruction : version)
            executer(QString::fromLatin1(instruction));
        const QString avant = valeursEcrites();
        // Reopening is what runs the upgrade.
        contexte.fermerBaseDonnees();
        ASSERT_EQ(contexte.ouvrirBaseDonnees(chemin()), QString());

        EXPECT_EQ(valeur(QStringLiteral("PRAGMA user_version")).toInt(), versionSchema);
        EXPECT_EQ(index("OPERATIONS"), (QStringList{QStringLiteral("operations_codebete"),
                                                    QStringLiteral("operations_facturees"),
                                                    QStringLiteral("operations_ouvertes"),
                                                    QStringLiteral("operations_ticket")}));
        EXPECT_EQ(index("FACTURES"), (QStringList{QStringLiteral("factures_compte"),
                                                  QStringLiteral("factures_lettrage")}));
        EXPECT_EQ(index("PAIEMENTS"), (QStringList{QStringLiteral("paiements_compte"),
                                                   QStringLiteral("paiements_type")}));
        // The upgrade adds the rate column without filling it on existing lines.
        EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE tauxtva IS NULL")),
                  2);
        EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM FACTURES_TVA")), 0);
        EXPECT_EQ(valeursEcrites(), avant);
    }
}

// The lists of a client are read from their indexes alone, already in their order.
TEST_F(ComptesIndexTest, AccountListsReadCoveringIndexesInOrder) {
    const struct {
        const char* requete;
        const char* index;
    } cas[] = {
        {"SELECT date, sum(prix) FROM OPERATIONS WHERE numeroreservation = ? AND facture IS "
         "NULL GROUP BY date ORDER BY date",
         "operations_ouvertes"},
        {"SELECT count(*), sum(prix) FROM OPERATIONS WHERE numeroreservation = ? AND date = ? "
         "AND facture IS NULL",
         "operations_ouvertes"},
        {"SELECT FACTURE, TotalTTC, lettrage FROM FACTURES WHERE numeroreservation = ? ORDER BY "
         "FACTURE",
         "factures_compte"},
        {"SELECT id, type, montant, date, lettrage FROM PAIEMENTS WHERE numeroreservation = ? "
         "ORDER BY id",
         "paiements_compte"},
    };
    for (const auto& c : cas) {
        // A covering index answers the query from the index alone, without reading table rows.
        const QString texte = plan(QString::fromLatin1(c.requete));
        EXPECT_TRUE(
            texte.contains(QStringLiteral("USING COVERING INDEX ") + QString::fromLatin1(c.index)))
            << texte.toStdString();
        // No temporary B-tree means the rows are grouped and ordered by the index itself, with no
        // separate sort step.
        EXPECT_FALSE(texte.contains(QStringLiteral("TEMP B-TREE"))) << texte.toStdString();
    }
    const QString lignes = plan(QStringLiteral("SELECT prix, libelle FROM OPERATIONS WHERE "
                                               "numeroreservation = ? AND date = ? ORDER BY id"));
    EXPECT_TRUE(lignes.contains(QStringLiteral("USING INDEX operations_ticket")))
        << lignes.toStdString();
    EXPECT_FALSE(lignes.contains(QStringLiteral("TEMP B-TREE"))) << lignes.toStdString();
    // The unary + in front of facture keeps SQLite from using that column from an index, so the
    // update has to find its rows through operations_ticket.
    const QString tampon = plan(QStringLiteral("UPDATE OPERATIONS SET facture = ? WHERE "
                                               "numeroreservation = ? AND date = ? AND "
                                               "+facture IS NULL"));
    EXPECT_TRUE(tampon.contains(QStringLiteral("USING INDEX operations_ticket")))
        << tampon.toStdString();
}
