/*
 * Tests the "intro" window, which shows program information and runs the update check in its log
 * area. Each test gets its own folders, an application context reading the settings file
 * fichierReglages, and a local HTTP server whose folder is laid out as program name then version.
 * A test writes the server base into the settings, puts the answer new.ftp and the files it asks
 * for on the server, then opens the window with intro::ouvrir or intro::miseAJour. TearDown closes
 * any window still open and processes deferred deletions, so no window outlives its test.
 */
#include "about/infosprogramme.h"
#include "about/intro.h"
#include "about/requetemiseajour.h"
#include "about/zonetexte.h"
#include "controls/xpcmdbutton.h"
#include "core/contexteapplication.h"
#include "core/parametreini.h"
#include "serveuressai.h"
#include "testfolders.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString fichierReglages = QStringLiteral("plixor_boucherie.ini");

class IntroTest : public testing::Test {
protected:
    void SetUp() override { contexte.FichierParametres = fichierReglages; }
    // The QPointer is null once the window has been deleted, so only a living window is closed.
    void TearDown() override {
        if (fenetre)
            fenetre->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString versionAttendue() const {
        return QStringLiteral("Logiciels : plixor_boucherie\nSociété : PLIXOR Logiciels\n"
                              "Version : ") +
               versionDuProgramme().texte() +
               QStringLiteral("\nCopyright : PLIXOR Logiciels, tous droits réservés\n");
    }
    // The update server's folder for this program and version, with its answer.
    QString dossierReponse() const {
        // This matches the query URL: base, program name, version, then new.ftp.
        return dossiers.path(QStringLiteral("serveur/plixor_boucherie/")) +
               versionDuProgramme().texte();
    }
    void poser(const QString& nom, const QByteArray& contenu) const {
        QDir().mkpath(dossierReponse());
        QFile fichier(dossierReponse() + QLatin1Char('/') + nom);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
    }
    void definirServeur(const QString& base) const {
        ParametreINI(QStringLiteral("system"), QStringLiteral("miseajour url"), base,
                     fichierReglages, Ecrire);
    }
    QString miseajour() const { return dossiers.programFolder() + QStringLiteral("/miseajour"); }
    // Clicking "fermer" and then processing deferred deletions is what makes fenetre null in the
    // tests that check it.
    void fermer() {
        QTest::mouseClick(fenetre->findChild<xpcmdbutton*>(QStringLiteral("xpcmdbutton1")),
                          Qt::LeftButton, {}, QPoint(10, 10));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TestFolders dossiers;
    // Members are built in declaration order, so the folders exist before the context and the
    // server use them.
    ContexteApplication contexte{dossiers.programme()};
    ServeurEssai serveur{ServeurEssai::Genre::Http, dossiers.path(QStringLiteral("serveur"))};
    QPointer<intro> fenetre;
};

} // namespace

TEST_F(IntroTest, ShowsTheVersionDataAndClosesWithFermer) {
    fenetre = &intro::ouvrir(contexte);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(fenetre->objectName(), QStringLiteral("intro"));
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("PX-BOUCHERIE"));
    EXPECT_FALSE(fenetre->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(fenetre->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(fenetre->infos().objectName(), QStringLiteral("infos"));
    EXPECT_EQ(fenetre->infos().texte(), versionAttendue());
    EXPECT_EQ(fenetre->findChild<QLabel*>(QStringLiteral("Label1"))->text(), mentionLegale());
    EXPECT_EQ(fenetre->findChild<xpcmdbutton*>(QStringLiteral("xpcmdbutton1"))->Caption(),
              QStringLiteral("fermer"));
    // A second ouvrir returns the same window and leaves its text unchanged.
    EXPECT_EQ(&intro::ouvrir(contexte), fenetre.data());
    EXPECT_EQ(fenetre->infos().texte(), versionAttendue());
    fermer();
    EXPECT_TRUE(fenetre.isNull());
}

TEST_F(IntroTest, ACheckWithTwoDownloadsLogsInTheWindow) {
    ASSERT_TRUE(serveur.pret());
    definirServeur(serveur.base());
    poser(QStringLiteral("a.txt"), "premier");
    poser(QStringLiteral("b.txt"), "second");
    poser(QStringLiteral("new.ftp"), "GET a.txt\r\nGET b.txt\r\n");
    fenetre = &intro::miseAJour(contexte);
    QSignalSpy fin(fenetre.data(), &intro::verificationTerminee);
    ASSERT_TRUE(fin.wait(15'000));
    const QString texte = fenetre->infos().texte();
    // The log holds the version text, the heading and the status mark. Then comes each command
    // line after "> " and a blank, followed by its error text (empty here), then "> " for the
    // empty line that ends the commands, and finally Terminé.
    EXPECT_EQ(texte, versionAttendue() + QStringLiteral("\n\nVérification Mise à jour...") +
                         marqueEtat() +
                         QStringLiteral("\n> GET a.txt \n> GET b.txt \n>  \n> Terminé <\n"));
    // The mark is 9 characters long, as checked in requetemiseajour_test, so marque + 9 is the
    // first character after it, written in black again.
    const qsizetype marque = texte.indexOf(QChar(caractereMarque));
    EXPECT_EQ(fenetre->infos().couleurA(marque), QColor(0, 192, 0));
    EXPECT_EQ(fenetre->infos().couleurA(marque + 9), QColor(Qt::black));
    EXPECT_TRUE(QFileInfo::exists(miseajour() + QStringLiteral("/b.txt")));
}

TEST_F(IntroTest, AnHttpsServerWithTheAuthorityOfItsSettings) {
    const ServeurEssai https(ServeurEssai::Genre::Https, dossiers.path(QStringLiteral("serveur")));
    ASSERT_TRUE(https.pret());
    definirServeur(https.base());
    // The certificate authority comes from the "miseajour certificats" setting of the "system"
    // section.
    ParametreINI(QStringLiteral("system"), QStringLiteral("miseajour certificats"),
                 QStringLiteral(PLIXOR_CERTIFICAT_ESSAI), fichierReglages, Ecrire);
    poser(QStringLiteral("a.txt"), "premier");
    poser(QStringLiteral("new.ftp"), "GET a.txt\r\n");
    fenetre = &intro::miseAJour(contexte);
    QSignalSpy fin(fenetre.data(), &intro::verificationTerminee);
    ASSERT_TRUE(fin.wait(15'000));
    EXPECT_TRUE(
        fenetre->infos().texte().endsWith(QStringLiteral("> GET a.txt \n>  \n> Terminé <\n")));
    EXPECT_TRUE(QFileInfo::exists(miseajour() + QStringLiteral("/a.txt")));
}

TEST_F(IntroTest, WithoutAServerTheCheckSaysSoInRed) {
    fenetre = &intro::miseAJour(contexte);
    // With no server set, the check is already over when miseAJour returns. Its message is red,
    // and the settings file then holds a "miseajour url" entry.
    ASSERT_FALSE(fenetre->verificationEnCours());
    const QString texte = fenetre->infos().texte();
    const qsizetype message = texte.indexOf(QStringLiteral("Aucun serveur"));
    ASSERT_GT(message, 0);
    EXPECT_EQ(fenetre->infos().couleurA(message), QColor(255, 0, 0));
    QFile reglages(dossiers.settingsFile());
    ASSERT_TRUE(reglages.open(QIODevice::ReadOnly));
    EXPECT_TRUE(reglages.readAll().contains("miseajour url="));
}

TEST_F(IntroTest, TheWindowStaysResponsiveAndClosingStopsTheCheck) {
    definirServeur(serveur.base());
    // The first command's download is still running when the window is closed, as
    // verificationEnCours confirms below.
    poser(QStringLiteral("new.ftp"), "GET /lent/gros.bin\r\nGET a.txt\r\n");
    fenetre = &intro::miseAJour(contexte);
    const auto demande = [&] {
        return serveur.requetes().contains(QStringLiteral("/lent/gros.bin"));
    };
    ASSERT_TRUE(QTest::qWaitFor(demande, 10'000));
    // A timer of the interface still fires while the command runs.
    bool tic = false;
    // The timer belongs to the window; it firing shows that the event loop keeps running during
    // the transfer.
    QTimer::singleShot(20, fenetre.data(), [&] { tic = true; });
    QTest::qWait(100);
    EXPECT_TRUE(tic);
    EXPECT_TRUE(fenetre->verificationEnCours());
    fermer();
    EXPECT_TRUE(fenetre.isNull());
    // The wait gives a stopped transfer time to write. No file is left, not even a hidden one.
    QTest::qWait(300);
    EXPECT_EQ(QDir(miseajour()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // A window opened after the close shows only the version text, with none of the stopped
    // check's log. It is kept in fenetre so that TearDown closes it.
    EXPECT_EQ(intro::ouvrir(contexte).infos().texte(), versionAttendue());
    fenetre = &intro::ouvrir(contexte);
}
