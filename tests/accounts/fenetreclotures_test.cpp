/*
 * Tests the closings window and the archiving of a closed period. The fixture sells 10,00 €
 * excluding VAT at 5.5 % on 29 November 2026. Closing the periods due on 13 December then gives
 * two closings, the day and the month. The window lists the closings and shows the chosen one's
 * lines, VAT base and total. The detail ends with the shop key's fingerprint, or with a note that
 * there is no key. The window also writes its view to a PDF. archiverUnePeriode asks for a closed
 * period and writes its zip only once.
 */
#include "accounts/fenetreclotures.h"

#include "accounts/outilsjournal.h"
#include "core/montant.h"
#include "journal/clesignature.h"
#include "journal/clotures.h"
#include "journal/verificationarchive.h"
#include "journalessai.h"
#include "messageboxes.h"
#include "pagespdf.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// A sale of 10,00 € excluding VAT at 5.5 % on 29 November, its day and month closed on
// 13 December; the shop's key folder is a fresh one.
class FenetreCloturesTest : public JournalEssai {
protected:
    void SetUp() override {
        JournalEssai::SetUp();
        // Points the key folder at this test's own folder, so each test starts with no shop key.
        qputenv("PLIXOR_CLE_DIR", dossiers.path(QStringLiteral("cles")).toUtf8());
        vente(le(2026, 11, 29), -10.00, 5.5);
        // The two closings expected are the day of 29 November and the month of November.
        const Resultat<int> clotures = cloturerPeriodesEchues(base(), QDate(2026, 12, 13));
        ASSERT_TRUE(clotures.reussi()) << clotures.erreur.toStdString();
        ASSERT_EQ(clotures.valeur, 2);
    }
    void TearDown() override { qunsetenv("PLIXOR_CLE_DIR"); }

    // Returns the list's row texts in display order.
    static QStringList rangees(const FenetreClotures& fenetre) {
        QStringList textes;
        for (int i = 0; i < fenetre.controles().liste->count(); ++i)
            textes << fenetre.controles().liste->item(i)->text();
        return textes;
    }
    static QString detail(const FenetreClotures& fenetre) {
        return fenetre.controles().detail->toPlainText();
    }
};

TEST_F(FenetreCloturesTest, ListsTheClosingsNewestFirstAndShowsTheChosenOne) {
    FenetreClotures fenetre(contexte);
    EXPECT_EQ(fenetre.objectName(), QStringLiteral("Clotures"));
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Clôtures"));
    EXPECT_EQ(rangees(fenetre),
              (QStringList{QStringLiteral("Mois 2026-11"), QStringLiteral("Jour 2026-11-29")}));
    EXPECT_TRUE(fenetre.controles().detail->isReadOnly());

    // Row 1 is the day closing. Its one line is 10,00 excluding VAT, plus 0,55 of VAT, making
    // 10,55. The amounts are built with Montant::texte so that the tests match its formatting.
    fenetre.controles().liste->setCurrentRow(1);
    const QString texte = detail(fenetre);
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Clôture : Jour 2026-11-29\n")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Lignes enregistrées (total TTC) : 1, ") +
                               Montant::depuisCentimes(1055).texte()));
    EXPECT_TRUE(texte.contains(QStringLiteral("TVA 5,5% : base HT ") +
                               Montant::depuisCentimes(1000).texte()));
    EXPECT_TRUE(
        texte.contains(QStringLiteral("Total TTC : ") + Montant::depuisCentimes(1055).texte()));
    EXPECT_TRUE(texte.endsWith(
        QStringLiteral("Empreinte de la clé de la boutique : aucune clé (aucune archive signée)")));
    // Showing it made no key.
    EXPECT_FALSE(QFileInfo::exists(fichierCleBoutique()));

    const QString chemin = dossiers.path(QStringLiteral("cloture.pdf"));
    ASSERT_TRUE(fenetre.ecrirePdf(chemin));
    EXPECT_EQ(pagesDuPdf(chemin), 1);
}

TEST_F(FenetreCloturesTest, NamesTheShopsKeyByItsFingerprint) {
    const auto cle = CleSignature::chargerOuCreer(fichierCleBoutique());
    ASSERT_TRUE(cle.reussi()) << cle.erreur.toStdString();
    FenetreClotures fenetre(contexte);
    EXPECT_TRUE(detail(fenetre).endsWith(QStringLiteral("Empreinte de la clé de la boutique : ") +
                                         empreinteCle(cle.valeur->clePublique())));
}

} // namespace

// "Archiver une période…" offers the closed month, writes its archive into the program
// folder's "Archives" and names the file; an archive that is there already is kept.
TEST_F(FenetreCloturesTest, ArchivesAClosedMonthIntoTheArchivesFolder) {
    const QString attendu =
        QDir(dossiers.programme().archiveFolder()).filePath(QStringLiteral("journal-2026-11.zip"));
    // The first run writes the archive. The second run finds the file already there, and its
    // message no longer starts with "Archive écrite". The archive still checks as intact after
    // both runs.
    for (int fois = 0; fois < 2; ++fois) {
        MessageBoxes boites;
        boites.answerInputs({QStringLiteral("2026-11")});
        archiverUnePeriode(contexte, nullptr);
        ASSERT_EQ(boites.prompts(), QStringList{QStringLiteral("Période close :")});
        ASSERT_EQ(boites.texts().size(), 1);
        if (fois == 0)
            EXPECT_TRUE(boites.texts().first().startsWith(QStringLiteral("Archive écrite : ") +
                                                          QDir::toNativeSeparators(attendu)))
                << boites.texts().first().toStdString();
        else
            EXPECT_FALSE(boites.texts().first().startsWith(QStringLiteral("Archive écrite")));
    }
    EXPECT_TRUE(verifierArchive(attendu).integre);
}
