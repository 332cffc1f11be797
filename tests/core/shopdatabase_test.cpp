#include "core/contexteapplication.h"
#include "core/operations.h"
#include "core/shopdatabase.h"
#include "testfolders.h"

#include <QFile>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// A second, independent connection to a database file, as another tool would open it.
class AutreConnexion {
public:
    explicit AutreConnexion(const QString& chemin)
        : m_nom(QStringLiteral("autre-") + QUuid::createUuid().toString()) {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nom);
        base.setDatabaseName(chemin);
        base.open();
    }
    ~AutreConnexion() {
        QSqlDatabase::database(m_nom).close();
        QSqlDatabase::removeDatabase(m_nom);
    }
    QVariant valeur(const QString& sql) {
        QSqlQuery requete(QSqlDatabase::database(m_nom));
        return requete.exec(sql) && requete.next() ? requete.value(0) : QVariant();
    }
    bool executer(const QString& sql) {
        QSqlQuery requete(QSqlDatabase::database(m_nom));
        return requete.exec(sql);
    }

private:
    QString m_nom;
};

class ShopDatabaseTest : public testing::Test {
protected:
    QVariant valeur(const QString& sql) {
        QSqlQuery requete(contexte.BaseDonnees);
        return requete.exec(sql) && requete.next() ? requete.value(0) : QVariant();
    }
    void ecrireFichier(const QString& chemin, const QByteArray& contenu) {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
    }

    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
};

} // namespace

TEST_F(ShopDatabaseTest, DefaultFileIsCreatedWithTheSchemaDurable) {
    const QString chemin = dossiers.programme().defaultDatabasePath();
    ASSERT_EQ(contexte.ouvrirBaseDonnees(chemin), QString());
    EXPECT_TRUE(QFile::exists(chemin));
    EXPECT_EQ(valeur(QStringLiteral("PRAGMA user_version")).toInt(), versionSchema);
    EXPECT_EQ(valeur(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(valeur(QStringLiteral("PRAGMA synchronous")).toInt(), 2);
    for (const char* table : {"OPERATIONS", "CONSOMMATIONS", "CLIENTS", "FACTURES", "PAIEMENTS"})
        EXPECT_EQ(valeur(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '%1'")
                             .arg(QLatin1String(table)))
                      .toInt(),
                  1)
            << table;
}

TEST_F(ShopDatabaseTest, BadConfiguredPathsAreErrorsAndCreateNothing) {
    const QString absent = dossiers.path(QStringLiteral("ailleurs/boutique.mdb"));
    EXPECT_NE(contexte.ouvrirBaseDonnees(absent), QString());
    EXPECT_FALSE(QFile::exists(absent));
    EXPECT_FALSE(contexte.baseOuverte());

    EXPECT_NE(contexte.ouvrirBaseDonnees(dossiers.programFolder()), QString());

    const QString texte = dossiers.path(QStringLiteral("notes.mdb"));
    ecrireFichier(texte,
                  QByteArray("ceci n'est pas une base de données, juste du texte.\n").repeated(40));
    EXPECT_NE(contexte.ouvrirBaseDonnees(texte), QString());
    QFile fichier(texte);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichier.readAll().startsWith("ceci n'est pas"));
}

TEST_F(ShopDatabaseTest, AFileLockedByAnotherProgramIsAnError) {
    const QString chemin = dossiers.path(QStringLiteral("verrou.mdb"));
    AutreConnexion autre(chemin);
    ASSERT_TRUE(autre.executer(QStringLiteral("CREATE TABLE t (x)")));
    ASSERT_TRUE(autre.executer(QStringLiteral("BEGIN EXCLUSIVE")));
    ASSERT_TRUE(autre.executer(QStringLiteral("INSERT INTO t VALUES (1)")));
    EXPECT_NE(contexte.ouvrirBaseDonnees(chemin), QString());
    autre.executer(QStringLiteral("ROLLBACK"));
}

TEST_F(ShopDatabaseTest, AnEmptyConfiguredFileGetsTheSchema) {
    const QString chemin = dossiers.path(QStringLiteral("vide.mdb"));
    ecrireFichier(chemin, QByteArray());
    ASSERT_EQ(contexte.ouvrirBaseDonnees(chemin), QString());
    EXPECT_EQ(valeur(QStringLiteral("SELECT count(*) FROM CLIENTS")).toInt(), 0);
}

TEST_F(ShopDatabaseTest, AjouterOperationStoresTheLineAndChainsIds) {
    ASSERT_EQ(contexte.ouvrirBaseDonnees(dossiers.programme().defaultDatabasePath()), QString());
    contexte.DateTicket = QDateTime(QDate(2005, 3, 15), QTime(10, 23, 45));
    const QString texte = QStringLiteral("1,5 kg Entrecôte d'Aubrac\r\n  FR123 = 38,85 € ht");
    ASSERT_TRUE(AjouterOperation(contexte, 12, -38.85, QString(), texte, tauxReduit).reussi());
    ASSERT_TRUE(
        AjouterOperation(contexte, 12, -1, QStringLiteral("CB"), QStringLiteral("x"), tauxReduit)
            .reussi());
    ASSERT_TRUE(AjouterOperation(contexte, 12, -2, QStringLiteral("CHEQUE"), QStringLiteral("y"),
                                 tauxReduit)
                    .reussi());
    EXPECT_EQ(contexte.LignesAjoutees, (QList<qint64>{3, 2, 1}));

    AutreConnexion autre(dossiers.programme().defaultDatabasePath());
    EXPECT_EQ(
        autre.valeur(QStringLiteral("SELECT libelle FROM OPERATIONS WHERE id = 1")).toString(),
        texte);
    EXPECT_DOUBLE_EQ(
        autre.valeur(QStringLiteral("SELECT prix FROM OPERATIONS WHERE id = 1")).toDouble(),
        -38.85);
    EXPECT_EQ(autre.valeur(QStringLiteral("SELECT group_concat(paiement, '|') FROM OPERATIONS")),
              QStringLiteral("   |CB |CHE"));
    EXPECT_EQ(autre.valeur(QStringLiteral("SELECT count(DISTINCT date) FROM OPERATIONS")).toInt(),
              1);
    EXPECT_EQ(autre.valeur(QStringLiteral("SELECT date FROM OPERATIONS WHERE id = 2")),
              QStringLiteral("2005-03-15 10:23:45"));
    EXPECT_TRUE(
        autre.valeur(QStringLiteral("SELECT facture FROM OPERATIONS WHERE id = 2")).isNull());
}

TEST_F(ShopDatabaseTest, AjouterOperationFailureLeavesLignesAjouteesAlone) {
    contexte.LignesAjoutees = {5};
    const Resultat<void> ligne =
        AjouterOperation(contexte, 1, -1, QString(), QStringLiteral("x"), tauxReduit);
    EXPECT_FALSE(ligne.reussi());
    EXPECT_FALSE(ligne.erreur.isEmpty());
    EXPECT_EQ(contexte.LignesAjoutees, QList<qint64>{5});
}

// The insert is kept prepared between lines; a connection closed and opened again
// under it must not cost a line.
TEST_F(ShopDatabaseTest, AjouterOperationStoresAfterTheConnectionIsReopened) {
    ASSERT_EQ(contexte.ouvrirBaseDonnees(dossiers.programme().defaultDatabasePath()), QString());
    ASSERT_TRUE(
        AjouterOperation(contexte, 1, -1, QString(), QStringLiteral("avant"), tauxReduit).reussi());
    contexte.BaseDonnees.close();
    const Resultat<void> fermee =
        AjouterOperation(contexte, 1, -2, QString(), QStringLiteral("fermée"), tauxReduit);
    EXPECT_FALSE(fermee.reussi());
    EXPECT_EQ(fermee.erreur, QStringLiteral("La base de données n'est pas ouverte."));
    ASSERT_TRUE(contexte.BaseDonnees.open());
    ASSERT_TRUE(
        AjouterOperation(contexte, 1, -3, QString(), QStringLiteral("après"), tauxReduit).reussi());
    EXPECT_EQ(valeur(QStringLiteral("SELECT group_concat(libelle, '|') FROM OPERATIONS")),
              QStringLiteral("avant|après"));
    EXPECT_EQ(contexte.LignesAjoutees, (QList<qint64>{2, 1}));
}

TEST_F(ShopDatabaseTest, CopyIncludesCommittedRowsStillInTheLog) {
    const QString chemin = dossiers.programme().defaultDatabasePath();
    ASSERT_EQ(contexte.ouvrirBaseDonnees(chemin), QString());
    contexte.DateTicket = QDateTime::currentDateTime();
    ASSERT_TRUE(AjouterOperation(contexte, 1, -4.5, QString(), QStringLiteral("ligne"), tauxReduit)
                    .reussi());
    const QString copie = dossiers.path(QStringLiteral("copie.mdb"));
    ecrireFichier(copie, QByteArray("ancienne copie"));

    ASSERT_EQ(copierBase(chemin, copie), QString());
    EXPECT_FALSE(QFile::exists(copie + QStringLiteral(".tmp")));
    AutreConnexion autre(copie);
    EXPECT_EQ(autre.valeur(QStringLiteral("SELECT libelle FROM OPERATIONS")),
              QStringLiteral("ligne"));
    EXPECT_NE(copierBase(dossiers.path(QStringLiteral("absente.mdb")),
                         dossiers.path(QStringLiteral("rien.mdb"))),
              QString());
    EXPECT_FALSE(QFile::exists(dossiers.path(QStringLiteral("rien.mdb"))));
}

// A reader on an older state keeps the log from being emptied, and a writer holds its
// transaction open: the copy still holds every committed row and none of the open one.
TEST_F(ShopDatabaseTest, CopyWhileOthersReadAndWriteHoldsTheCommittedRowsOnly) {
    const QString chemin = dossiers.programme().defaultDatabasePath();
    ASSERT_EQ(contexte.ouvrirBaseDonnees(chemin), QString());
    contexte.DateTicket = QDateTime::currentDateTime();
    ASSERT_TRUE(
        AjouterOperation(contexte, 1, -1, QString(), QStringLiteral("avant"), tauxReduit).reussi());
    AutreConnexion lecteur(chemin);
    ASSERT_TRUE(lecteur.executer(QStringLiteral("BEGIN")));
    ASSERT_EQ(lecteur.valeur(QStringLiteral("SELECT count(*) FROM OPERATIONS")).toInt(), 1);
    ASSERT_TRUE(
        AjouterOperation(contexte, 1, -2, QString(), QStringLiteral("après"), tauxReduit).reussi());
    AutreConnexion ecrivain(chemin);
    ASSERT_TRUE(ecrivain.executer(QStringLiteral("BEGIN IMMEDIATE")));
    ASSERT_TRUE(ecrivain.executer(
        QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, libelle) "
                       "VALUES (1, '2030-01-01 00:00:00', -3, 'en cours')")));
    const QString copie = dossiers.path(QStringLiteral("copie.mdb"));

    ASSERT_EQ(copierBase(chemin, copie), QString());
    ecrivain.executer(QStringLiteral("ROLLBACK"));
    lecteur.executer(QStringLiteral("ROLLBACK"));
    AutreConnexion autre(copie);
    EXPECT_EQ(autre.valeur(QStringLiteral("SELECT group_concat(libelle, '|') FROM OPERATIONS")),
              QStringLiteral("avant|après"));
    EXPECT_EQ(autre.valeur(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

// With nobody else on the file, the copy is its bytes once the log is emptied into it.
TEST_F(ShopDatabaseTest, CopyOfAQuietDatabaseIsItsFileAsCommitted) {
    const QString chemin = dossiers.programme().defaultDatabasePath();
    ASSERT_EQ(contexte.ouvrirBaseDonnees(chemin), QString());
    contexte.DateTicket = QDateTime::currentDateTime();
    ASSERT_TRUE(
        AjouterOperation(contexte, 1, -1, QString(), QStringLiteral("ligne"), tauxReduit).reussi());
    const QString copie = dossiers.path(QStringLiteral("copie.mdb"));

    ASSERT_EQ(copierBase(chemin, copie), QString());
    QFile original(chemin);
    QFile copiee(copie);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copiee.open(QIODevice::ReadOnly));
    EXPECT_EQ(copiee.readAll(), original.readAll());
    AutreConnexion autre(copie);
    EXPECT_EQ(autre.valeur(QStringLiteral("SELECT libelle FROM OPERATIONS")),
              QStringLiteral("ligne"));
}
