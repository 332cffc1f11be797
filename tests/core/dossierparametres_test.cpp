/*
 * Tests creation of the shared settings folder. It checks the mode and group given to a new
 * folder, that an existing folder is left alone, the message for a group the machine lacks, and
 * the message for a path that can't be made. Each fixture test works in a fresh QTemporaryDir;
 * etat records a failed stat as a test failure and returns a zeroed struct.
 */
#include "core/dossierparametres.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DossierParametresTest : public testing::Test {
protected:
    // The group of this process, which it may always hand a folder of its own to.
    static QString groupeCourant() { return QString::fromLocal8Bit(getgrgid(getegid())->gr_name); }
    struct stat etat(const QString& chemin) {
        struct stat resultat {};
        EXPECT_EQ(stat(QFile::encodeName(chemin).constData(), &resultat), 0);
        return resultat;
    }

    QTemporaryDir racine;
    // Defined inside the temporary root and not created, so each test begins with the folder
    // missing.
    QString dossier = racine.filePath(QStringLiteral("parametres"));
};

TEST_F(DossierParametresTest, AMissingFolderIsMadeForTheShopsGroupAsTheInstallerMakesIt) {
    EXPECT_EQ(creerDossierParametres(dossier, groupeCourant()), QString());
    const struct stat cree = etat(dossier);
    EXPECT_TRUE(S_ISDIR(cree.st_mode));
    // 02775 adds group write and the setgid bit, so files made later in the folder take its group.
    EXPECT_EQ(cree.st_mode & 07777, 02775u);
    EXPECT_EQ(cree.st_gid, getegid());
}

TEST_F(DossierParametresTest, AnExistingFolderIsLeftAsItIs) {
    ASSERT_EQ(mkdir(QFile::encodeName(dossier).constData(), 0700), 0);
    EXPECT_EQ(creerDossierParametres(dossier, QStringLiteral("groupe-absent-de-la-machine")),
              QString());
    // The existing folder keeps its 0700 mode, and the unknown group raises no message because
    // nothing was created.
    EXPECT_EQ(etat(dossier).st_mode & 07777, 0700u);
}

TEST_F(DossierParametresTest, AGroupTheMachineLacksLeavesAFolderOfTheUsersOwnAndSaysSo) {
    const QString message =
        creerDossierParametres(dossier, QStringLiteral("groupe-absent-de-la-machine"));
    EXPECT_EQ(message, QStringLiteral("Le dossier des paramètres « %1 » a été créé, mais pas "
                                      "pour le groupe « groupe-absent-de-la-machine » des "
                                      "utilisateurs de la boutique : ce groupe n'existe pas sur "
                                      "cette machine. Seul ce compte pourra changer les "
                                      "réglages ; « sudo make install » ou le paquet du "
                                      "programme prépare ce dossier.")
                           .arg(dossier));
    // The folder is still made, with mode 0755 and no group write, and the message names both the
    // folder and the missing group.
    EXPECT_EQ(etat(dossier).st_mode & 07777, 0755u);
}

// A regular file used as a path component blocks creation, and the message gives that cause.
TEST_F(DossierParametresTest, AFolderThatCannotBeMadeIsReportedWithItsCause) {
    QFile fichier(racine.filePath(QStringLiteral("fichier")));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    const QString dansUnFichier = fichier.fileName() + QStringLiteral("/parametres");
    EXPECT_EQ(creerDossierParametres(dansUnFichier, groupeCourant()),
              QStringLiteral("Le dossier des paramètres « %1 » n'a pas pu être créé : Un élément "
                             "du chemin n'est pas un dossier. Les réglages ne seront pas gardés ; "
                             "« sudo make install » ou le paquet du programme prépare ce "
                             "dossier.")
                  .arg(dansUnFichier));
}

// These defaults are the folder and group that the install step prepares.
TEST(DossierParametresDefaut, IsTheFolderAndGroupTheInstallerPrepares) {
    EXPECT_EQ(dossierParametresParDefaut(), QStringLiteral("/var/lib/plixor-boucherie"));
    EXPECT_EQ(groupeBoutique(), QStringLiteral("users"));
}

} // namespace
