/*
 * Tests the startup sequence against real settings and database files in temporary folders. It
 * checks the settings written on a first run, the file modes of the database and backup folder,
 * and the rotation of the backup number. It checks that each start's copy holds the previous run's
 * data, and how a wrong database path or an unwritable settings folder is handled. The fixture's
 * demarrerUneFois adds one numbered client after each successful start, so a backup's client count
 * shows which run it captured.
 */
#include "core/contexteapplication.h"
#include "core/demarrage.h"
#include "core/parametreini.h"
#include "testfolders.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class DemarrageTest : public testing::Test {
protected:
    // A new ContexteApplication is built for each start, so no connection or state carries over
    // between runs. After a start that opened the database, one client numbered by the running
    // count is inserted, so the next run's copy holds exactly that many clients.
    ResultatDemarrage demarrerUneFois() {
        ContexteApplication contexte(dossiers.programme());
        ResultatDemarrage resultat = demarrer(contexte);
        if (contexte.baseOuverte()) {
            QSqlQuery requete(contexte.BaseDonnees);
            requete.exec(QStringLiteral("INSERT INTO CLIENTS (numero, nom) VALUES (%1, 'x')")
                             .arg(++demarrages));
        }
        return resultat;
    }
    // "<absent>" as the default tells a missing key apart from a key stored with an empty value.
    QString parametre(const QString& cle) {
        return ParametreINI(QStringLiteral("system"), cle, QStringLiteral("<absent>"),
                            nomFichierParametres, Lire, dossiers.programme());
    }
    void ecrireParametre(const QString& cle, const QString& valeur) {
        ParametreINI(QStringLiteral("system"), cle, valeur, nomFichierParametres, Ecrire,
                     dossiers.programme());
    }
    // Lists only the file names in the backup folder, sorted by name.
    QStringList copies() const {
        return QDir(dossiers.programme().backupFolder()).entryList(QDir::Files, QDir::Name);
    }

    TestFolders dossiers;
    int demarrages = 0;
};

} // namespace

// The next number is current + 1, rounded half to even. So "1.5" becomes 2.5, which rounds to 2,
// and "2.5" becomes 3.5, which rounds to 4. Unreadable or empty text counts as 0. A result above
// the count, a negative number, or a value outside 16 bits (99999, count 70000 or -1) goes back to
// 0. For example, 29 of 30 gives 30 and 30 of 30 gives 0.
TEST(BackupNumber, SixteenBitRulesAndRotation) {
    struct Cas {
        const char *numero, *nombre;
        int attendu;
    } cas[] = {
        {"0", "30", 1},        {"29", "30", 30},
        {"30", "30", 0},       {"", "30", 1},
        {"abc", "30", 1},      {" 7", "30", 8},
        {"1.5", "30", 2},      {"2.5", "30", 4},
        {"-5", "30", 0},       {"32766", "32767", 32767},
        {"32767", "32767", 0}, {"99999", "30", 0},
        {"3", "", 0},          {"3", "abc", 0},
        {"3", "-1", 0},        {"3", "70000", 0},
        {"5", "5", 0},         {"4", "5", 5},
    };
    for (const auto& c : cas)
        EXPECT_EQ(numeroSauvegardeSuivant(QString::fromUtf8(c.numero), QString::fromUtf8(c.nombre)),
                  c.attendu)
            << c.numero << " / " << c.nombre;
}

// The first start takes number 1 and the default count 30, and it records the database path. It
// makes no copy because no database existed before it.
TEST_F(DemarrageTest, FirstStartWritesTheSettingsAndCreatesTheDatabase) {
    const ResultatDemarrage resultat = demarrerUneFois();
    EXPECT_EQ(resultat.erreurBase, QString());
    EXPECT_EQ(resultat.numeroSauvegarde, 1);
    EXPECT_FALSE(resultat.copieFaite);
    EXPECT_TRUE(QDir(dossiers.programme().backupFolder()).exists());
    EXPECT_EQ(parametre(QStringLiteral("sauvegardes numero")), QStringLiteral("1"));
    EXPECT_EQ(parametre(QStringLiteral("sauvegardes nombre")), QStringLiteral("30"));
    EXPECT_EQ(parametre(QStringLiteral("database")), dossiers.programme().defaultDatabasePath());
    EXPECT_TRUE(QFile::exists(dossiers.programme().defaultDatabasePath()));
    EXPECT_TRUE(copies().isEmpty());
}

// A second account of the shop's group must be able to sell and take the next copy.
TEST_F(DemarrageTest, TheNewDatabaseAndBackupFolderAreWritableByTheGroup) {
    // With umask 022, the group-write bits in the checks below can only come from modes the
    // startup sets itself. The setgid bit (02000) on the folder makes each new copy inherit the
    // folder's group.
    const mode_t umaskAvant = ::umask(022);
    demarrerUneFois();
    ::umask(umaskAvant);
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(dossiers.programme().defaultDatabasePath()), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0664u);
    ASSERT_EQ(::stat(QFile::encodeName(dossiers.programme().backupFolder()), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 02775u);
}

// With a count of 5, numbers cycle through 0 to 5, which is six file names. The first start used
// 1, so the next seven starts take 2, 3, 4, 5, 0, 1, 2, and after them exactly six copies exist.
TEST_F(DemarrageTest, CopiesRotateThroughNombrePlusOneNames) {
    demarrerUneFois();
    ecrireParametre(QStringLiteral("sauvegardes nombre"), QStringLiteral("5"));
    QList<int> numeros;
    for (int i = 0; i < 7; ++i)
        numeros.append(demarrerUneFois().numeroSauvegarde);
    EXPECT_EQ(numeros, (QList<int>{2, 3, 4, 5, 0, 1, 2}));
    EXPECT_EQ(copies().size(), 6);
    EXPECT_TRUE(copies().contains(QStringLiteral("plixor_boucherie_0.mdb")));
    EXPECT_TRUE(copies().contains(QStringLiteral("plixor_boucherie_5.mdb")));
}

// The second start takes number 2 and copies the database before its own insert, so that copy has
// the single client added by the first start.
TEST_F(DemarrageTest, TheCopyIsTheStateOfThePreviousRun) {
    demarrerUneFois();
    demarrerUneFois();
    ContexteApplication lecteur(dossiers.programme());
    ASSERT_EQ(lecteur.ouvrirBaseDonnees(dossiers.programme().backupPath(2)), QString());
    QSqlQuery requete(lecteur.BaseDonnees);
    ASSERT_TRUE(requete.exec(QStringLiteral("SELECT count(*) FROM CLIENTS")) && requete.next());
    EXPECT_EQ(requete.value(0).toInt(), 1);
}

// After the file is moved and the setting points to it, the copy comes from the configured path.
// Startup reports nothing and does not recreate a database at the default path.
TEST_F(DemarrageTest, TheConfiguredDatabaseIsTheOneBackedUp) {
    const QString ailleurs = dossiers.path(QStringLiteral("boutique.mdb"));
    demarrerUneFois();
    QFile::rename(dossiers.programme().defaultDatabasePath(), ailleurs);
    ecrireParametre(QStringLiteral("database"), ailleurs);
    const ResultatDemarrage resultat = demarrerUneFois();
    EXPECT_EQ(resultat.erreurBase, QString());
    EXPECT_EQ(resultat.cheminBase, ailleurs);
    EXPECT_TRUE(resultat.copieFaite);
    EXPECT_EQ(resultat.messages(), QStringList());
    EXPECT_FALSE(QFile::exists(dossiers.programme().defaultDatabasePath()));

    ContexteApplication lecteur(dossiers.programme());
    ASSERT_EQ(lecteur.ouvrirBaseDonnees(dossiers.programme().backupPath(2)), QString());
    QSqlQuery requete(lecteur.BaseDonnees);
    ASSERT_TRUE(requete.exec(QStringLiteral("SELECT count(*) FROM CLIENTS")) && requete.next());
    EXPECT_EQ(requete.value(0).toInt(), 1);
}

// A path in a missing folder gives a single message and creates no file. The settings are still
// written, with backup number 1.
TEST_F(DemarrageTest, AWrongDatabasePathIsReportedAndNothingIsCreated) {
    const QString faux = dossiers.path(QStringLiteral("nulle/part.mdb"));
    ecrireParametre(QStringLiteral("database"), faux);
    const ResultatDemarrage resultat = demarrerUneFois();
    EXPECT_FALSE(resultat.erreurBase.isEmpty());
    EXPECT_FALSE(resultat.copieFaite);
    EXPECT_EQ(resultat.messages().size(), 1);
    EXPECT_FALSE(QFile::exists(faux));
    EXPECT_EQ(parametre(QStringLiteral("sauvegardes numero")), QStringLiteral("1"));
}

// With the settings folder read-only, startup still opens the database with number 1, and no
// settings file appears.
TEST_F(DemarrageTest, UnwritableSettingsStillStart) {
    QFile::setPermissions(dossiers.windowsFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const ResultatDemarrage resultat = demarrerUneFois();
    EXPECT_EQ(resultat.erreurBase, QString());
    EXPECT_EQ(resultat.numeroSauvegarde, 1);
    EXPECT_FALSE(QFile::exists(dossiers.settingsFile()));
    // Write permission is restored so the temporary tree can be removed afterwards.
    QFile::setPermissions(dossiers.windowsFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
