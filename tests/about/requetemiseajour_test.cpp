/*
 * Tests the helpers of the update request: the query URL built from base, program name and
 * version, the program's information, how an answer is classed, how it is cut into lines, the
 * status mark, and the French texts for transfer errors.
 */
#include "about/erreurstransfert.h"
#include "about/infosprogramme.h"
#include "about/requetemiseajour.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(UrlMiseAJour, BaseThenProgramNameVersionAndNewFtp) {
    const VersionProgramme version{1, 2, 3};
    // There is one slash between base and name whether or not the base ends with one.
    EXPECT_EQ(urlMiseAJour(QStringLiteral("http://serveur/maj/"), QStringLiteral("X"), version),
              QStringLiteral("http://serveur/maj/X/1.2.3/new.ftp"));
    EXPECT_EQ(urlMiseAJour(QStringLiteral("ftp://serveur/maj"), QStringLiteral("X"), version),
              QStringLiteral("ftp://serveur/maj/X/1.2.3/new.ftp"));
    // Everything up to and including the last slash is kept.
    EXPECT_EQ(dossierDistant(QStringLiteral("http://serveur/maj/X/1.2.3/new.ftp")),
              QStringLiteral("http://serveur/maj/X/1.2.3/"));
}

TEST(VersionProgramme, ComesFromTheBuild) {
    EXPECT_EQ(versionDuProgramme().texte(), QStringLiteral(PLIXOR_VERSION_PROJET));
    const InfosProgramme infos =
        infosProgramme({QStringLiteral("/opt/x"), QStringLiteral("caisse")});
    EXPECT_EQ(infos.logiciel, QStringLiteral("caisse"));
    EXPECT_FALSE(infos.societe.isEmpty());
    EXPECT_FALSE(infos.copyright.isEmpty());
}

TEST(GenreReponse, EmptyPageOrCommands) {
    EXPECT_EQ(genreReponse(QString()), GenreReponse::Vide);
    // Only an answer whose very first character is '<' counts as a page; a leading blank makes it
    // commands.
    EXPECT_EQ(genreReponse(QStringLiteral("<html>")), GenreReponse::Echec);
    EXPECT_EQ(genreReponse(QStringLiteral("GET a\r\n")), GenreReponse::Commandes);
    EXPECT_EQ(genreReponse(QStringLiteral(" <html>")), GenreReponse::Commandes);
}

TEST(ProchaineLigne, CutsAtCrAndDropsTheCharacterAfterIt) {
    struct Cas {
        QString reponse;
        QStringList lignes; // taken until an empty one
    };
    // Lines are cut at CR and the character after CR is dropped whatever it is, 'X' in the fourth
    // case. So "\r\n\r\n" yields an empty line, which ends the commands and leaves the rest
    // unread.
    const Cas cas[] = {
        {QStringLiteral("GET a\r\nGET b\r\n"),
         {QStringLiteral("GET a"), QStringLiteral("GET b"), QString()}},
        {QStringLiteral("GET a\r\n\r\nGET c\r\n"), {QStringLiteral("GET a"), QString()}},
        {QStringLiteral("GET a"), {QStringLiteral("GET a"), QString()}},
        {QStringLiteral("GET a\rXGET b"),
         {QStringLiteral("GET a"), QStringLiteral("GET b"), QString()}},
        {QStringLiteral("GET a\r"), {QStringLiteral("GET a"), QString()}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reponse.toStdString());
        QString reste = c.reponse;
        QStringList lignes;
        do
            lignes.append(prochaineLigne(reste));
        while (!lignes.last().isEmpty());
        EXPECT_EQ(lignes, c.lignes);
    }
}

TEST(MarqueEtat, FiveCharactersOfCode129BetweenBlanks) {
    const QString marque = marqueEtat();
    ASSERT_EQ(marque.size(), 9);
    // Characters at even positions have code 0x81, and those at odd positions are blanks.
    for (int i = 0; i < marque.size(); ++i)
        EXPECT_EQ(marque.at(i).unicode(), i % 2 ? u' ' : 0x81) << i;
}

TEST(TexteErreurTransfert, ReasonsInFrench) {
    EXPECT_EQ(texteErreurTransfert(CURLE_OK, 0), QString());
    EXPECT_EQ(texteErreurTransfert(CURLE_COULDNT_CONNECT, 0),
              QStringLiteral("Connexion au serveur impossible"));
    EXPECT_EQ(texteErreurTransfert(CURLE_OPERATION_TIMEDOUT, 0),
              QStringLiteral("Le serveur ne répond pas (délai dépassé)"));
    // For an HTTP error, the status code returned by the server is written into the text.
    EXPECT_EQ(texteErreurTransfert(CURLE_HTTP_RETURNED_ERROR, 500),
              QStringLiteral("Le serveur répond par l'erreur 500"));
}
