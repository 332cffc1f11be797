#include "basecomptes.h"

#include <QUuid>

namespace {

class ComptesIndexTest : public BaseComptesTest {
protected:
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
    QString plan(const QString& sql) {
        QString texte;
        QSqlQuery requete(base());
        requete.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        requete.addBindValue(1);
        requete.exec();
        while (requete.next())
            texte += requete.value(3).toString() + QLatin1Char('\n');
        return texte;
    }
};

} // namespace

// A database of the first version is brought to the second when opened: its narrow
// indexes give way to the covering ones, and its rows stay as they were.
TEST_F(ComptesIndexTest, FirstVersionIsUpgraded) {
    vente(1, "2005-03-15 10:23:45", -25);
    for (const char* instruction :
         {"DROP INDEX operations_compte", "DROP INDEX factures_compte",
          "DROP INDEX paiements_compte", "DROP INDEX operations_facturees",
          "CREATE INDEX operations_ticket ON OPERATIONS (numeroreservation, date)",
          "CREATE INDEX operations_facture ON OPERATIONS (facture)",
          "CREATE INDEX factures_client ON FACTURES (numeroreservation)",
          "CREATE INDEX paiements_client ON PAIEMENTS (numeroreservation)",
          "PRAGMA user_version = 1"})
        executer(QString::fromLatin1(instruction));
    const QString avant = contenu();
    contexte.fermerBaseDonnees();
    ASSERT_EQ(contexte.ouvrirBaseDonnees(chemin()), QString());

    EXPECT_EQ(valeur(QStringLiteral("PRAGMA user_version")).toInt(), 2);
    EXPECT_EQ(index("OPERATIONS"), (QStringList{QStringLiteral("operations_compte"),
                                                QStringLiteral("operations_facturees")}));
    EXPECT_EQ(index("FACTURES"), (QStringList{QStringLiteral("factures_compte"),
                                              QStringLiteral("factures_lettrage")}));
    EXPECT_EQ(index("PAIEMENTS"),
              (QStringList{QStringLiteral("paiements_compte"), QStringLiteral("paiements_type")}));
    EXPECT_EQ(contenu(), avant);
}

// The lists of a client are read from their indexes alone, already in their order.
TEST_F(ComptesIndexTest, AccountListsReadCoveringIndexesInOrder) {
    const struct {
        const char* requete;
        const char* index;
    } cas[] = {
        {"SELECT date, sum(prix), facture FROM OPERATIONS WHERE numeroreservation = ? GROUP BY "
         "date, facture ORDER BY date, facture",
         "operations_compte"},
        {"SELECT FACTURE, TotalTTC, lettrage FROM FACTURES WHERE numeroreservation = ? ORDER BY "
         "FACTURE",
         "factures_compte"},
        {"SELECT id, type, montant, date, lettrage FROM PAIEMENTS WHERE numeroreservation = ? "
         "ORDER BY id",
         "paiements_compte"},
    };
    for (const auto& c : cas) {
        const QString texte = plan(QString::fromLatin1(c.requete));
        EXPECT_TRUE(
            texte.contains(QStringLiteral("USING COVERING INDEX ") + QString::fromLatin1(c.index)))
            << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("TEMP B-TREE"))) << texte.toStdString();
    }
}
