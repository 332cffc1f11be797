/*
 * Tests VerificationMiseAJour end to end against real local servers. A check asks for
 * base/X/1.2.3/new.ftp, classes the answer, runs its commands one by one and reports into a
 * JournalEnregistre, so each expected log spells out colours, bold and the status mark as text.
 * The fixture provides temporary folders, a server folder laid out as maj/X/1.2.3 and an HTTP
 * server per test; downloads land in the program folder's "miseajour". verifier runs a check to
 * its terminee signal, while arreter stops a check without one.
 */
#include "about/requetemiseajour.h"
#include "about/verificationmiseajour.h"
#include "journalenregistre.h"
#include "serveuressai.h"
#include "testfolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every check starts with this heading, switches to bold, then writes the mark in green or red.
const QString debut = QStringLiteral("\n\nVérification Mise à jour...{gras}");

// A program folder, an update server's folder and a check of version 1.2.3 of "X".
class VerificationTest : public testing::Test {
protected:
    // SetUp runs after the members are built, so the server is already up; the folder only has to
    // exist before the first request.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(dossierReponse())); }

    QString serveurDossier() const { return dossiers.path(QStringLiteral("serveur")); }
    QString dossierReponse() const { return serveurDossier() + QStringLiteral("/maj/X/1.2.3"); }
    QString miseajour() const { return dossiers.programFolder() + QStringLiteral("/miseajour"); }
    void poser(const QString& nom, const QByteArray& contenu) const {
        QFile fichier(dossierReponse() + QLatin1Char('/') + nom);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
    }
    void repondre(const QByteArray& reponse) const { poser(QStringLiteral("new.ftp"), reponse); }
    QByteArray lire(const QString& nom) const {
        QFile fichier(miseajour() + QLatin1Char('/') + nom);
        // "(absent)" tells a missing file apart from an empty one.
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("(absent)");
    }
    ParametresVerification parametres(const QString& base) const {
        ParametresVerification p;
        p.baseUrl = base;
        p.nomProgramme = QStringLiteral("X");
        p.version = {1, 2, 3};
        p.dossierProgramme = dossiers.programFolder();
        // Short delays keep the failure tests quick; the silent-server test relies on the 1.5 s
        // response delay.
        p.delais.connexion = std::chrono::milliseconds(2000);
        p.delais.reponse = std::chrono::milliseconds(1500);
        return p;
    }
    // Runs a check to its end; false when it did not end within 15 s.
    bool verifier(const QString& base) {
        QSignalSpy fin(&verification, &VerificationMiseAJour::terminee);
        verification.demarrer(parametres(base));
        // count() == 1 covers a check that emits terminee inside demarrer, before wait starts
        // listening, as happens when no server is set.
        return fin.count() == 1 || fin.wait(15'000);
    }
    QString journalHttp() {
        EXPECT_TRUE(verifier(serveur.base() + QStringLiteral("maj/")));
        return journal.texte();
    }

    TestFolders dossiers;
    JournalEnregistre journal;
    VerificationMiseAJour verification{journal};
    ServeurEssai serveur{ServeurEssai::Genre::Http, serveurDossier()};
};

// The mark is framed by its colour and a return to black.
const QString vert = QStringLiteral("{vert}") + marqueEtat() + QStringLiteral("{noir}");
const QString rouge = QStringLiteral("{rouge}") + marqueEtat() + QStringLiteral("{noir}");

} // namespace

TEST_F(VerificationTest, AnEmptyAnswerIsAGreenOk) {
    ASSERT_TRUE(serveur.pret());
    repondre(QByteArray());
    // An empty answer makes one request only and creates no miseajour folder.
    EXPECT_EQ(journalHttp(), debut + vert + QStringLiteral(" : OK.\n"));
    EXPECT_EQ(serveur.requetes(), QStringList{QStringLiteral("/maj/X/1.2.3/new.ftp")});
    EXPECT_FALSE(QFileInfo::exists(miseajour()));
}

TEST_F(VerificationTest, APageIsARedFailure) {
    repondre("<html><body>Erreur</body></html>");
    EXPECT_EQ(journalHttp(), debut + rouge + QStringLiteral(" : Echec !\n"));
}

TEST_F(VerificationTest, TwoCommandsThenTheEmptyOneAndTermine) {
    poser(QStringLiteral("a.txt"), "premier");
    poser(QStringLiteral("b.txt"), "second");
    repondre("GET a.txt\r\nGET b.txt\r\n");
    EXPECT_EQ(journalHttp(),
              debut + vert + QStringLiteral("\n> GET a.txt \n> GET b.txt \n>  \n> Terminé <\n"));
    EXPECT_EQ(lire(QStringLiteral("a.txt")), "premier");
    EXPECT_EQ(lire(QStringLiteral("b.txt")), "second");
    EXPECT_EQ(QDir(miseajour()).entryList(QDir::Files),
              (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
}

TEST_F(VerificationTest, AnEmptyLineEndsTheCommandsAndALaterCheckAddsToTheLog) {
    poser(QStringLiteral("a.txt"), "premier");
    // The empty line stops the commands, so b.txt is never fetched.
    repondre("GET a.txt\r\n\r\nGET b.txt\r\n");
    const QString premier = journalHttp();
    EXPECT_TRUE(premier.endsWith(QStringLiteral("> GET a.txt \n>  \n> Terminé <\n")));
    EXPECT_EQ(lire(QStringLiteral("b.txt")), "(absent)");
    repondre(QByteArray());
    // The journal is never cleared, so the second check is appended after the first.
    EXPECT_EQ(journalHttp(), premier + QStringLiteral("\n\nVérification Mise à jour...{gras}") +
                                 vert + QStringLiteral(" : OK.\n"));
}

TEST_F(VerificationTest, RefusedCommandsAndNamesAreLoggedAndTheNextOnesRun) {
    poser(QStringLiteral("a.txt"), "premier");
    // Refused commands, refused names and missing files are logged with their reasons, and the
    // following commands still run; over HTTP the missing file shows its 404.
    repondre("PUT a.txt\r\nGET a.txt ../../passwd\r\nDELETE a.txt\r\nGET absent.txt\r\n"
             "GET a.txt\r\n");
    EXPECT_EQ(journalHttp(),
              debut + vert +
                  QStringLiteral("\n> PUT a.txt Commande refusée : PUT"
                                 "\n> GET a.txt ../../passwd Nom local refusé : ../../passwd"
                                 "\n> DELETE a.txt Commande refusée : DELETE"
                                 "\n> GET absent.txt Fichier introuvable sur le serveur (404)"
                                 "\n> GET a.txt \n>  \n> Terminé <\n"));
    // The refused local name wrote nothing above the program folder or the test root.
    EXPECT_FALSE(QFileInfo::exists(dossiers.path(QStringLiteral("passwd"))));
    EXPECT_FALSE(QFileInfo::exists(dossiers.programFolder() + QStringLiteral("/passwd")));
    EXPECT_EQ(QDir(miseajour()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});
}

TEST_F(VerificationTest, RemoteFoldersAndQueries) {
    ASSERT_TRUE(QDir().mkpath(dossierReponse() + QStringLiteral("/bin")));
    poser(QStringLiteral("bin/c.txt"), "troisième");
    // CD changes the folder that later GETs read from. A second GET parameter gives the local
    // name, and its subfolder is created. CDUP, PWD, DIR and SIZE log only their line.
    repondre("CD bin\r\nSIZE c.txt\r\nGET c.txt outils/c.txt\r\nCDUP\r\nPWD\r\nDIR\r\n");
    EXPECT_EQ(journalHttp(),
              debut + vert +
                  QStringLiteral("\n> CD bin \n> SIZE c.txt \n> GET c.txt outils/c.txt "
                                 "\n> CDUP \n> PWD \n> DIR \n>  \n> Terminé <\n"));
    EXPECT_EQ(lire(QStringLiteral("outils/c.txt")), "troisième");
}

TEST_F(VerificationTest, NoServerSetSaysSoInRed) {
    EXPECT_TRUE(verifier(QString()));
    EXPECT_EQ(journal.texte(),
              debut + rouge +
                  QStringLiteral(" : Echec !\n{rouge}Aucun serveur de mise à jour n'est défini "
                                 "(réglage « miseajour url » de la section « system »).\n{noir}"));
}

TEST_F(VerificationTest, AnUnreachableServerFailsInRedWithTheReason) {
    QElapsedTimer duree;
    duree.start();
    // A closed port fails at once, well inside the 2 s connection delay.
    EXPECT_TRUE(verifier(QStringLiteral("http://127.0.0.1:%1/").arg(portFerme())));
    EXPECT_LT(duree.elapsed(), 3000);
    EXPECT_EQ(journal.texte(),
              debut + rouge +
                  QStringLiteral(" : Echec !\n{rouge}Connexion au serveur impossible\n{noir}"));
}

TEST_F(VerificationTest, AServerThatNeverAnswersFailsWithinTheTimeOut) {
    const ServeurEssai muet(ServeurEssai::Genre::Muet);
    ASSERT_TRUE(muet.pret());
    QElapsedTimer duree;
    duree.start();
    EXPECT_TRUE(verifier(muet.base()));
    // The silent server makes the check fail after about the 1.5 s response delay; 1400 ms leaves
    // room for timer slack.
    EXPECT_GE(duree.elapsed(), 1400);
    EXPECT_LT(duree.elapsed(), 5000);
    EXPECT_EQ(journal.texte(), debut + rouge +
                                   QStringLiteral(" : Echec !\n{rouge}Le serveur ne répond pas "
                                                  "(délai dépassé)\n{noir}"));
}

TEST_F(VerificationTest, AnAnswerTooLongIsAFailure) {
    // A 300 KiB answer exceeds the accepted length and is refused before any command runs.
    repondre(QByteArray(300 * 1024, 'x'));
    EXPECT_EQ(journalHttp(),
              debut + rouge + QStringLiteral(" : Echec !\n{rouge}Réponse trop longue\n{noir}"));
}

TEST_F(VerificationTest, AnFtpServerServesTheSameCommands) {
    const ServeurEssai ftp(ServeurEssai::Genre::Ftp, serveurDossier());
    ASSERT_TRUE(ftp.pret());
    ASSERT_TRUE(QDir().mkpath(dossierReponse() + QStringLiteral("/bin")));
    poser(QStringLiteral("a.txt"), "premier");
    poser(QStringLiteral("bin/c.txt"), "troisième");
    // The same commands run over FTP, including LS. The missing file is reported without a status
    // number.
    repondre("GET a.txt\r\nCD bin\r\nLS\r\nSIZE c.txt\r\nGET c.txt\r\nGET absent.txt\r\n");
    EXPECT_TRUE(verifier(ftp.base() + QStringLiteral("maj/")));
    EXPECT_EQ(journal.texte(),
              debut + vert +
                  QStringLiteral("\n> GET a.txt \n> CD bin \n> LS \n> SIZE c.txt "
                                 "\n> GET c.txt \n> GET absent.txt Fichier "
                                 "introuvable sur le serveur\n>  \n> Terminé <\n"));
    EXPECT_EQ(lire(QStringLiteral("a.txt")), "premier");
    // "GET c.txt" with no local name stores the file as miseajour/c.txt, not under bin.
    EXPECT_EQ(lire(QStringLiteral("c.txt")), "troisième");
}

TEST_F(VerificationTest, AnUnknownCertificateIsRefused) {
    const ServeurEssai https(ServeurEssai::Genre::Https, serveurDossier());
    ASSERT_TRUE(https.pret());
    repondre("GET a.txt\r\n");
    // Without the test authority, the server's certificate is not recognised and the check fails
    // before any command runs.
    EXPECT_TRUE(verifier(https.base() + QStringLiteral("maj/")));
    EXPECT_EQ(journal.texte(), debut + rouge +
                                   QStringLiteral(" : Echec !\n{rouge}Certificat du serveur non "
                                                  "reconnu\n{noir}"));
}

TEST_F(VerificationTest, AServerCertifiedByAnAuthorityGivenInTheSettingsIsTrusted) {
    const ServeurEssai https(ServeurEssai::Genre::Https, serveurDossier());
    ASSERT_TRUE(https.pret());
    poser(QStringLiteral("a.txt"), "premier");
    repondre("GET a.txt\r\n");
    ParametresVerification p = parametres(https.base() + QStringLiteral("maj/"));
    // Giving the test authority in the parameters is enough for the HTTPS server to be accepted.
    p.autorites = QStringLiteral(PLIXOR_CERTIFICAT_ESSAI);
    QSignalSpy fin(&verification, &VerificationMiseAJour::terminee);
    verification.demarrer(p);
    ASSERT_TRUE(fin.wait(15'000));
    EXPECT_EQ(journal.texte(), debut + vert + QStringLiteral("\n> GET a.txt \n>  \n> Terminé <\n"));
    EXPECT_EQ(lire(QStringLiteral("a.txt")), "premier");
}

TEST_F(VerificationTest, StoppingMidDownloadLeavesNoFile) {
    repondre("GET /lent/gros.bin\r\nGET a.txt\r\n");
    QSignalSpy fin(&verification, &VerificationMiseAJour::terminee);
    verification.demarrer(parametres(serveur.base() + QStringLiteral("maj/")));
    const auto demande = [&] {
        return serveur.requetes().contains(QStringLiteral("/lent/gros.bin"));
    };
    ASSERT_TRUE(QTest::qWaitFor(demande, 10'000));
    // The wait lets the slow download run for a while, so the stop happens mid-transfer.
    QTest::qWait(300);
    EXPECT_TRUE(verification.enCours());
    verification.arreter();
    EXPECT_FALSE(verification.enCours());
    QTest::qWait(300);
    // arreter emits no terminee and leaves no file, hidden or not. The log ends with the bare
    // command line, with no error text or line end.
    EXPECT_EQ(fin.count(), 0);
    EXPECT_EQ(QDir(miseajour()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(journal.texte().endsWith(QStringLiteral("> GET /lent/gros.bin")));
}
