/*
 * Tests that cheminTelechargement places a download name inside the local update folder and
 * refuses any name that would leave it, and that memeDossier tells whether a path names that same
 * folder. Each test gets a fresh temporary root holding "miseajour" and "ailleurs" side by side.
 */
#include "about/dossiertelechargement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DossierTelechargementTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(racine.path()).mkpath(QStringLiteral("miseajour")));
        ASSERT_TRUE(QDir(racine.path()).mkpath(QStringLiteral("ailleurs")));
    }
    QString dans(const QString& nom) const { return QDir(racine.path()).filePath(nom); }
    // The canonical path is used so that comparisons match paths resolved through any symbolic
    // link in the temporary root.
    QString dossier() const {
        return QFileInfo(dans(QStringLiteral("miseajour"))).canonicalFilePath();
    }

    QTemporaryDir racine;
};

} // namespace

TEST_F(DossierTelechargementTest, RelativeNamesStayInside) {
    EXPECT_EQ(cheminTelechargement(dossier(), QStringLiteral("a.txt")).chemin,
              dossier() + QStringLiteral("/a.txt"));
    // The missing subfolders bin/neuf are created by the call itself, as the next check shows.
    const CheminLocal sous = cheminTelechargement(dossier(), QStringLiteral("./bin/neuf/b.txt"));
    EXPECT_EQ(sous.chemin, dossier() + QStringLiteral("/bin/neuf/b.txt"));
    EXPECT_TRUE(QFileInfo(dossier() + QStringLiteral("/bin/neuf")).isDir());
}

TEST_F(DossierTelechargementTest, NamesThatLeaveAreRefused) {
    // Two links inside the folder point outside it: "lien" to a folder and "f" to a file. Together
    // with the existing folder "d", they show that links and folders are refused as download
    // names.
    ASSERT_TRUE(
        QFile::link(dans(QStringLiteral("ailleurs")), dans(QStringLiteral("miseajour/lien"))));
    ASSERT_TRUE(
        QFile::link(dans(QStringLiteral("ailleurs/x")), dans(QStringLiteral("miseajour/f"))));
    ASSERT_TRUE(QDir(dossier()).mkdir(QStringLiteral("d")));
    for (const char* nom :
         {"../../etc/passwd", "../ailleurs/a.txt", "bin/../../a.txt", "/etc/passwd",
          "..\\..\\a.txt", "C:\\a.txt", "", "  ", ".", "lien/a.txt", "f", "d"}) {
        const CheminLocal refuse = cheminTelechargement(dossier(), QLatin1String(nom));
        EXPECT_EQ(refuse.chemin, QString()) << nom;
        EXPECT_EQ(refuse.erreur, QStringLiteral("Nom local refusé : ") + QLatin1String(nom)) << nom;
    }
    // None of the refused names wrote anything into the neighbouring folder.
    EXPECT_TRUE(QDir(dans(QStringLiteral("ailleurs"))).isEmpty());
}

TEST_F(DossierTelechargementTest, LcdMustNameTheFolderItself) {
    EXPECT_TRUE(memeDossier(dans(QStringLiteral("miseajour")), dossier()));
    // Paths through ".." and with a trailing slash still match, while a folder that does not exist
    // does not.
    EXPECT_TRUE(memeDossier(dans(QStringLiteral("ailleurs/../miseajour/")), dossier()));
    EXPECT_FALSE(memeDossier(dans(QStringLiteral("ailleurs")), dossier()));
    EXPECT_FALSE(memeDossier(QStringLiteral("/"), dossier()));
    EXPECT_FALSE(memeDossier(dans(QStringLiteral("absent")), dossier()));
}
