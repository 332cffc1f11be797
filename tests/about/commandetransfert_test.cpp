/*
 * Tests the parsing of update command lines and the tracking of the remote folder. lireCommande
 * turns a line into a verb, its parameters and an error text. DossierDistant keeps a remote path,
 * set from the query URL, and builds file and folder URLs from it. The case tables show which
 * words are accepted in any letter case, how quoted names keep their blanks, and the exact error
 * texts.
 */
#include "about/commandetransfert.h"
#include "about/dossierdistant.h"

#include <gtest/gtest.h>

TEST(LireCommande, DownloadsAndRemoteMovesRun) {
    struct Cas {
        QString ligne;
        Verbe verbe;
        QStringList parametres;
    };
    // An empty or blank line gives Aucun with no error. RECV is read as Get. Quotes are removed
    // from names, and lcd and CD keep the rest of the line, blanks included, as one parameter.
    const Cas cas[] = {
        {QString(), Verbe::Aucun, {}},
        {QStringLiteral("   "), Verbe::Aucun, {}},
        {QStringLiteral("GET a.txt"), Verbe::Get, {QStringLiteral("a.txt")}},
        {QStringLiteral("get bin/a.txt b.txt"),
         Verbe::Get,
         {QStringLiteral("bin/a.txt"), QStringLiteral("b.txt")}},
        {QStringLiteral("RECV \"mon fichier.txt\" \"à moi.txt\""),
         Verbe::Get,
         {QStringLiteral("mon fichier.txt"), QStringLiteral("à moi.txt")}},
        {QStringLiteral("lcd /opt/plixor boucherie/miseajour"),
         Verbe::Lcd,
         {QStringLiteral("/opt/plixor boucherie/miseajour")}},
        {QStringLiteral("CD sous dossier"), Verbe::Cd, {QStringLiteral("sous dossier")}},
        {QStringLiteral("CDUP"), Verbe::Cdup, {}},
        {QStringLiteral("pwd"), Verbe::Pwd, {}},
        {QStringLiteral("SIZE a.txt"), Verbe::Size, {QStringLiteral("a.txt")}},
        {QStringLiteral("DIR"), Verbe::Dir, {}},
        {QStringLiteral("LS bin"), Verbe::Ls, {QStringLiteral("bin")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne.toStdString());
        const CommandeTransfert commande = lireCommande(c.ligne);
        EXPECT_EQ(commande.verbe, c.verbe);
        EXPECT_EQ(commande.parametres, c.parametres);
        EXPECT_EQ(commande.erreur, QString());
    }
}

TEST(LireCommande, EverythingElseIsRefused) {
    // Each word outside the accepted set is refused. The error names only that word, not the " a
    // b" that follows it.
    for (const char* mot :
         {"PUT", "SEND", "DELETE", "RENAME", "MKDIR", "RMDIR", "QUIT", "CLOSE", "!sh", "FORMAT"}) {
        const CommandeTransfert commande =
            lireCommande(QLatin1String(mot) + QStringLiteral(" a b"));
        EXPECT_EQ(commande.verbe, Verbe::Refuse) << mot;
        EXPECT_EQ(commande.erreur, QStringLiteral("Commande refusée : ") + QLatin1String(mot));
    }
}

TEST(LireCommande, WrongParameterCountsAreReported) {
    // The expected error is built from the first word of the line, so "GET a b c" gives
    // "Paramètres incorrects : GET". GET may take one or two names, CD needs one, CDUP takes none
    // and SIZE needs one.
    for (const char* ligne : {"GET", "GET a b c", "CD", "CDUP x", "SIZE"})
        EXPECT_EQ(lireCommande(QLatin1String(ligne)).erreur,
                  QStringLiteral("Paramètres incorrects : ") +
                      QString::fromLatin1(ligne).section(QLatin1Char(' '), 0, 0))
            << ligne;
}

TEST(DossierDistant, NamesResolveFromTheQueryFolderAndStayOnTheServer) {
    DossierDistant dossier;
    // The last segment, new.ftp, is dropped, so names resolve from the folder of the query.
    dossier.definir(QStringLiteral("http://127.0.0.1:8080/maj/X/1.2.3/new.ftp"));
    EXPECT_EQ(dossier.chemin(), QStringLiteral("/maj/X/1.2.3"));
    EXPECT_EQ(dossier.urlFichier(QStringLiteral("a.txt")),
              QStringLiteral("http://127.0.0.1:8080/maj/X/1.2.3/a.txt"));
    // Names are percent-encoded: the blank becomes %20 and '#' becomes %23.
    EXPECT_EQ(dossier.urlFichier(QStringLiteral("mon fichier#1.txt")),
              QStringLiteral("http://127.0.0.1:8080/maj/X/1.2.3/mon%20fichier%231.txt"));
    // A name that starts with a slash resolves from the server root, not from the query folder.
    EXPECT_EQ(dossier.urlFichier(QStringLiteral("/commun/b.txt")),
              QStringLiteral("http://127.0.0.1:8080/commun/b.txt"));
    // Climbing above the root stops at "/". Calling monter twice from "/bin" also ends at "/".
    dossier.changer(QStringLiteral("../../../../.."));
    EXPECT_EQ(dossier.chemin(), QStringLiteral("/"));
    dossier.changer(QStringLiteral("bin"));
    EXPECT_EQ(dossier.urlDossier(QString()), QStringLiteral("http://127.0.0.1:8080/bin/"));
    dossier.monter();
    dossier.monter();
    EXPECT_EQ(dossier.chemin(), QStringLiteral("/"));
    EXPECT_EQ(DossierDistant::nomFinal(QStringLiteral("bin/a.txt")), QStringLiteral("a.txt"));
}
