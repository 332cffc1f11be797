#include "about/transfertinternet.h"
#include "serveuressai.h"
#include "testfolders.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

// libcurl takes no text option longer than 8 000 000 bytes: a certificate file named by a
// longer path is refused when it is set. The fetch then fails with the option's name and
// libcurl's reason, and nothing reaches the server; the same fetch set up right goes.
TEST(TransfertInternet, ARefusedOptionStopsTheTransferBeforeItStarts) {
    TestFolders dossiers;
    const QString racine = dossiers.path(QStringLiteral("serveur"));
    ASSERT_TRUE(QDir().mkpath(racine));
    QFile fichier(racine + QStringLiteral("/x.txt"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("x");
    fichier.close();
    ServeurEssai serveur(ServeurEssai::Genre::Http, racine);
    ASSERT_TRUE(serveur.pret());

    TransfertInternet inet;
    QSignalSpy fin(&inet, &TransfertInternet::Termine);
    inet.setAutorites(QString(9'000'000, QLatin1Char('a')));
    inet.ouvrirUrl(serveur.base() + QStringLiteral("x.txt"));
    ASSERT_TRUE(fin.wait(5000));
    EXPECT_FALSE(inet.enExecution());
    EXPECT_EQ(inet.derniereErreur(),
              QStringLiteral("Réglage « CAINFO » du transfert refusé : A libcurl function was "
                             "given a bad argument"));
    EXPECT_EQ(inet.texte(), QString());
    EXPECT_EQ(serveur.requetes(), QStringList());

    inet.setAutorites(QString());
    inet.ouvrirUrl(serveur.base() + QStringLiteral("x.txt"));
    ASSERT_TRUE(fin.wait(5000));
    EXPECT_EQ(inet.derniereErreur(), QString());
    EXPECT_EQ(inet.texte(), QStringLiteral("x"));
    EXPECT_EQ(serveur.requetes(), QStringList{QStringLiteral("/x.txt")});
}
