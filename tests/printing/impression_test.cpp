/*
 * Drives the invoice preview window end to end, against a test database holding one client and a
 * 60-line invoice that composes to three pages. Each test opens the preview through
 * ouvrirApercuFacture, with printing rerouted to a PDF file in the test folder. It then acts on
 * the controls as a user would and compares what is shown with pages rendered on their own by
 * page(). Message boxes and file dialogs are answered by repondre, which must be armed before the
 * click that opens them, because that click blocks until the dialog closes. Previews are children
 * of appelant, so findChild on it tells whether one is open.
 */
#include "basefactures.h"
#include "controls/picturebox.h"
#include "controls/saveposition.h"
#include "controls/xpcmdbutton.h"
#include "core/parametreini.h"
#include "messageboxes.h"
#include "pagespdf.h"
#include "printing/apercufacture.h"
#include "printing/compositionfacture.h"
#include "printing/feuillea4.h"
#include "printing/impression.h"
#include "printing/surfaceenregistree.h"
#include "sqlessai.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString numero = QStringLiteral("00000012");
constexpr int client = 7;

// Clicks 5 pixels in from the top-left corner, which lies inside even the smallest button of the
// window.
void clicGauche(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
}

// Runs `reponse` on the first modal dialog of type T that opens while `action` runs.
template <class T>
void repondre(const std::function<void(T&)>& reponse, const std::function<void()>& action) {
    // The click in action runs the dialog's own event loop and only returns once the dialog
    // closes, so only a timer that is already running can reach the dialog; this one checks every
    // 20 ms.
    QTimer minuterie;
    minuterie.setInterval(20);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        if (auto* dialogue = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopping before answering means reponse runs only once, for the first matching
            // dialog. A modal of another type makes qobject_cast return null and is left alone, so
            // a nested repondre can wait for its own dialog.
            minuterie.stop();
            reponse(*dialogue);
        }
    });
    minuterie.start();
    // Returns only after action does, so the timer, which the lambda captures by reference,
    // outlives every tick.
    action();
}

// Saves through the file dialog at `chemin`, typed in its name field, noting the file it
// offered first.
std::function<void(QFileDialog&)> enregistrerSous(const QString& chemin, QString* propose) {
    // Captures by value, so the returned answer stays usable after the caller's arguments are
    // gone.
    return [chemin, propose](QFileDialog& dialogue) {
        if (propose)
            *propose = dialogue.selectedFiles().value(0);
        // Needs a child QLineEdit named fileNameEdit. Writing the path there and then accepting
        // makes the dialog return that path.
        dialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chemin);
        static_cast<QDialog&>(dialogue).accept();
    };
}

class ImpressionTest : public testing::Test {
protected:
    void SetUp() override {
        base.client(client, QStringLiteral("Boucherie du Marché"),
                    QStringLiteral("12 rue des Halles\r\n75001 Paris"));
        // The 60 lines are what make the invoice three pages long, which the page counts in later
        // tests rely on.
        base.factureDeLignes(numero, client, 60);
        appelant.setObjectName(QStringLiteral("ficheclients"));
    }

    Impression& ouvrir(const QString& facture = numero) {
        Impression& apercu = ouvrirApercuFacture(base.contexte(), appelant, facture, client);
        // The factory builds a high-resolution printer that writes PDF to sortieImprimante, so a
        // print can be checked by counting that file's pages.
        apercu.setFabriqueImprimante([this] {
            auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
            imprimante->setOutputFormat(QPrinter::PdfFormat);
            imprimante->setOutputFileName(sortieImprimante);
            return imprimante;
        });
        return apercu;
    }

    // The picture of page `page` as the preview paints it.
    QImage page(int numeroPage) {
        // Renders the page through the same imprimer path into a recording surface, then paints
        // that sheet at the preview's scale. Comparing the result with the preview's picture tells
        // which page is shown.
        SurfaceEnregistree surface(policeCorps());
        imprimer(surface, numeroPage, base.contexte().BaseDonnees, numero, client, EnTete());
        return imageFeuille(surface.feuilleCourante(), pixelsParMmApercu);
    }

    // fond's picture is what the preview currently displays.
    QImage affichee(const Impression& apercu) const { return apercu.controles().fond->picture(); }

    // Page-list texts in order; the first entry is Tout.
    QStringList entrees(const Impression& apercu) const {
        QStringList liste;
        const QComboBox* pages = apercu.controles().numeropage;
        for (int i = 0; i < pages->count(); ++i)
            liste.append(pages->itemText(i));
        return liste;
    }

    BaseFactures base;
    QWidget appelant;
    // Initialised after base because base is declared first, and the path comes from base's test
    // folder.
    QString sortieImprimante = base.dossiers().path(QStringLiteral("imprimante.pdf"));
};

} // namespace

// fond is an A4 sheet at about 3.78 px/mm (1123 / 297): 210 mm gives 794 px. The scroll bar counts
// in millimetres up to the sheet's 297.
TEST_F(ImpressionTest, WindowIsBuiltAsDesigned) {
    Impression& apercu = ouvrir();
    const Impression::Controles& c = apercu.controles();
    EXPECT_EQ(apercu.windowTitle(), QStringLiteral("Impression"));
    EXPECT_EQ(c.imprim->Caption(), QStringLiteral("imprim"));
    EXPECT_EQ(c.pdf->Caption(), QStringLiteral("PDF"));
    EXPECT_EQ(c.imprim->geometry(), QRect(0, 0, 81, 25));
    EXPECT_EQ(c.clef->geometry(), QRect(84, 4, 105, 17));
    EXPECT_EQ(c.numeropage->geometry(), QRect(200, 0, 185, 21));
    EXPECT_EQ(c.fond->size(), QSize(794, 1123));
    EXPECT_EQ(c.fond->x(), 0);
    EXPECT_EQ(c.scrollverticale->maximum(), 297);
    EXPECT_EQ(c.scrollverticale->singleStep(), 10);
    EXPECT_EQ(c.scrollverticale->pageStep(), 20);
    EXPECT_EQ(c.SavePosition1->FichierINI, QStringLiteral("imprimer"));
    EXPECT_EQ(c.SavePosition1->Section, QStringLiteral("position"));
}

TEST_F(ImpressionTest, OpeningAThreePageInvoiceListsItsPagesAndShowsTheLast) {
    Impression& apercu = ouvrir();
    EXPECT_TRUE(apercu.isVisible());
    EXPECT_EQ(apercu.controles().clef->text(), numero);
    EXPECT_EQ(entrees(apercu), (QStringList{QStringLiteral("Tout"), QStringLiteral("1"),
                                            QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(apercu.controles().numeropage->currentText(), QStringLiteral("Tout"));
    // With Tout selected, the last page is shown. It must also differ from page 2, so that the
    // comparison really tells pages apart.
    EXPECT_EQ(affichee(apercu), page(3));
    EXPECT_NE(affichee(apercu), page(2));
}

TEST_F(ImpressionTest, ChoosingAPageShowsItAndToutShowsTheLast) {
    Impression& apercu = ouvrir();
    QComboBox* pages = apercu.controles().numeropage;
    pages->setFocus();
    // From Tout, two steps down reach entry 2; two steps back up return to Tout, which shows page
    // 3.
    QTest::keyClick(pages, Qt::Key_Down);
    QTest::keyClick(pages, Qt::Key_Down);
    EXPECT_EQ(pages->currentText(), QStringLiteral("2"));
    EXPECT_EQ(affichee(apercu), page(2));
    QTest::keyClick(pages, Qt::Key_Up);
    QTest::keyClick(pages, Qt::Key_Up);
    EXPECT_EQ(pages->currentText(), QStringLiteral("Tout"));
    EXPECT_EQ(affichee(apercu), page(3));
    // A number typed in the list's field shows that page; one beyond the end the last, as
    // does one beyond what a page number holds.
    for (const auto& [tape, attendue] : {std::pair{QStringLiteral("1"), 1},
                                         {QStringLiteral("9"), 3},
                                         {QStringLiteral("1e300"), 3},
                                         {QStringLiteral("-99999999999"), 3}}) {
        // Clearing first keeps earlier text out of the new number; Return makes the list act on
        // what was typed.
        pages->lineEdit()->clear();
        QTest::keyClicks(pages->lineEdit(), tape);
        QTest::keyClick(pages->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(affichee(apercu), page(attendue)) << tape.toStdString();
    }
    // Typed numbers are acted on but never added as entries: only Tout and 1 to 3 remain.
    EXPECT_EQ(pages->count(), 4);
}

TEST_F(ImpressionTest, ScrollingAndDraggingMoveThePage) {
    Impression& apercu = ouvrir();
    const Impression::Controles& c = apercu.controles();
    // The scroll value is in millimetres. At 297, fond moves up by its full 1123-pixel height, so
    // none of it is in view.
    c.scrollverticale->setValue(297);
    EXPECT_EQ(c.fond->y(), -1123);
    EXPECT_LE(c.fond->geometry().bottom(), 0);
    c.scrollverticale->setValue(0);
    EXPECT_EQ(c.fond->y(), 0);

    // Pressing on the page starts a drag, shown by the cross cursor. Moving up 189 pixels (from
    // 400 to 211) scrolls by 189 / 3.78 = 50 mm.
    QTest::mousePress(c.fond, Qt::LeftButton, {}, QPoint(300, 400));
    EXPECT_EQ(c.fond->cursor().shape(), Qt::CrossCursor);
    QTest::mouseMove(c.fond, QPoint(300, 211));
    EXPECT_EQ(c.scrollverticale->value(), 50);
    // Releasing restores the arrow, and the page stays at 50 mm, that is -qRound(50 × 3.78) = -189
    // pixels.
    QTest::mouseRelease(c.fond, Qt::LeftButton, {}, c.fond->mapFromGlobal(QCursor::pos()));
    EXPECT_EQ(c.fond->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(c.fond->y(), -qRound(50 * pixelsParMmApercu));
}

TEST_F(ImpressionTest, ResizingKeepsThePageAreaBesideTheScrollBarAndNeverNegative) {
    Impression& apercu = ouvrir();
    const Impression::Controles& c = apercu.controles();
    // At 1000 × 800, the top 24 pixels stay for the buttons and the 17-pixel scroll bar takes the
    // right edge. The page area is therefore 1000 − 17 = 983 wide and 800 − 24 = 776 high.
    apercu.resize(1000, 800);
    EXPECT_EQ(c.fondpage->geometry(), QRect(0, 24, 983, 776));
    EXPECT_EQ(c.scrollverticale->geometry(), QRect(983, 24, 17, 776));
    // At 10 × 10 the height would be 10 − 24 = −14, which must come out as 0.
    apercu.resize(10, 10);
    EXPECT_EQ(c.fondpage->height(), 0);
    EXPECT_GE(c.fondpage->width(), 0);
    EXPECT_EQ(c.scrollverticale->height(), 0);
}

TEST_F(ImpressionTest, PrintsPagesOneToTheChosenPageOnA4) {
    Impression& apercu = ouvrir();
    QComboBox* pages = apercu.controles().numeropage;
    // Entry index i prints pages 1 to i, and index 0 (Tout) prints all three; the page count is
    // read after each print.
    for (const auto& [entree, feuilles] : {std::pair{2, 2}, {0, 3}, {1, 1}}) {
        pages->setCurrentIndex(entree);
        clicGauche(apercu.controles().imprim);
        EXPECT_EQ(pagesDuPdf(sortieImprimante), feuilles) << entree;
    }
    EXPECT_EQ(affichee(apercu), page(3)); // printing leaves the preview as it was
}

TEST_F(ImpressionTest, WithoutAPrinterItSaysSoAndOffersThePdf) {
    Impression& apercu = ouvrir();
    // With a factory that returns null, printing asks whether to save a PDF instead.
    apercu.setFabriqueImprimante([] { return nullptr; });
    QString question;
    repondre<QMessageBox>(
        [&](QMessageBox& boite) {
            question = boite.text();
            boite.button(QMessageBox::No)->click();
        },
        [&] { clicGauche(apercu.controles().imprim); });
    EXPECT_EQ(question, QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.\n"
                                       "Voulez-vous enregistrer la facture en PDF ?"));

    const QString chemin = base.dossiers().path(QStringLiteral("sans imprimante.pdf"));
    // Both timers run together: the outer one answers the question, and the inner one waits until
    // the file dialog that follows is the active modal widget. The saved file holds all three
    // pages.
    repondre<QMessageBox>([&](QMessageBox& boite) { boite.button(QMessageBox::Yes)->click(); },
                          [&] {
                              repondre<QFileDialog>(enregistrerSous(chemin, nullptr),
                                                    [&] { clicGauche(apercu.controles().imprim); });
                          });
    EXPECT_EQ(pagesDuPdf(chemin), 3);
}

TEST_F(ImpressionTest, PdfIsNamedAfterTheInvoiceAndItsFolderRemembered) {
    // A second invoice, 00000013, with one sale line, is used below to check what is proposed for
    // another document.
    base.ligne(client, QStringLiteral("2005-05-01 10:00:00"), ligneDeVente(),
               QStringLiteral("00000013"));
    base.facture(QStringLiteral("00000013"), client, QStringLiteral("2005-05-01 12:00:00"), 38.85,
                 40.99);
    QDir(base.dossiers().path(QString())).mkpath(QStringLiteral("factures"));
    const QString dossier = base.dossiers().path(QStringLiteral("factures"));

    // The proposed name is the document kind followed by its number. The folder chosen is saved
    // under pdf/dossier in the imprimer settings file.
    Impression& apercu = ouvrir();
    QString propose;
    repondre<QFileDialog>(
        enregistrerSous(QDir(dossier).filePath(QStringLiteral("FACTURE_00000012.pdf")), &propose),
        [&] { clicGauche(apercu.controles().pdf); });
    EXPECT_EQ(QFileInfo(propose).fileName(), QStringLiteral("FACTURE_00000012.pdf"));
    EXPECT_EQ(pagesDuPdf(QDir(dossier).filePath(QStringLiteral("FACTURE_00000012.pdf"))), 3);
    EXPECT_EQ(ParametreINI(QStringLiteral("pdf"), QStringLiteral("dossier"), QString(),
                           QStringLiteral("imprimer"), Lire, base.dossiers().programme()),
              dossier);

    // The return value is not needed: the open preview is reused and now shows 00000013, so apercu
    // still refers to it.
    ouvrir(QStringLiteral("00000013"));
    repondre<QFileDialog>(
        [&](QFileDialog& dialogue) {
            // Cancelling after noting the proposal saves nothing. The proposal must sit in the
            // remembered folder and begin with AVOIR for this invoice.
            propose = dialogue.selectedFiles().value(0);
            dialogue.reject();
        },
        [&] { clicGauche(apercu.controles().pdf); });
    EXPECT_EQ(propose, QDir(dossier).filePath(QStringLiteral("AVOIR_00000013.pdf")));
}

// An invoice opened again from its list is a duplicate: each print of it is numbered in
// the journal first, and one the journal refuses is not made.
TEST_F(ImpressionTest, EachDuplicateIsNumberedInTheJournalBeforeItIsMade) {
    // Opened with duplicata=true and without ouvrir, so no printer factory is set; only PDF saving
    // is used here.
    Impression& apercu =
        ouvrirApercuFacture(base.contexte(), appelant, numero, client, /*duplicata=*/true);
    QString propose;
    // Returns whether the file exists afterwards, which shows whether the duplicate was made.
    const auto enPdf = [&](const QString& chemin) {
        repondre<QFileDialog>(enregistrerSous(chemin, &propose),
                              [&] { clicGauche(apercu.controles().pdf); });
        return QFile::exists(chemin);
    };
    EXPECT_TRUE(enPdf(base.dossiers().path(QStringLiteral("duplicata1.pdf"))));
    EXPECT_TRUE(enPdf(base.dossiers().path(QStringLiteral("duplicata2.pdf"))));
    QSqlDatabase& donnees = base.contexte().BaseDonnees;
    // Each save adds a journal entry of kind duplicata carrying the invoice and a running number,
    // 1 and then 2.
    EXPECT_EQ(valeurSql(donnees,
                        QStringLiteral("SELECT group_concat(donnees, '|') FROM JOURNAL "
                                       "WHERE evenement = 'duplicata'"),
                        {})
                  .toString(),
              QStringLiteral("DUPLICATA FACTURE=\"00000012\" numero=1|"
                             "DUPLICATA FACTURE=\"00000012\" numero=2"));
    // A trigger that aborts any insert into JOURNAL makes the next numbering fail. The save must
    // then create no file and show exactly one message.
    executerSql(donnees,
                QStringLiteral("CREATE TRIGGER refus BEFORE INSERT ON JOURNAL "
                               "BEGIN SELECT RAISE(ABORT, 'plein'); END"),
                {});
    MessageBoxes messages;
    EXPECT_FALSE(enPdf(base.dossiers().path(QStringLiteral("duplicata3.pdf"))));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(
        QStringLiteral("Le duplicata n'a pas été noté au journal")));
}

TEST_F(ImpressionTest, UnreadableInvoiceIsToldAndNeitherPrintedNorSaved) {
    Impression& apercu = ouvrir();
    // Closing the database after the preview is open makes every later read of the invoice fail.
    base.contexte().fermerBaseDonnees();
    const QString chemin = base.dossiers().path(QStringLiteral("illisible.pdf"));
    MessageBoxes messages;
    repondre<QFileDialog>(enregistrerSous(chemin, nullptr),
                          [&] { clicGauche(apercu.controles().pdf); });
    clicGauche(apercu.controles().imprim);
    // Saving, printing and choosing a page each read the invoice again, so each gives the same
    // message: three in all. Neither the PDF nor the printer file appears.
    apercu.numeropageClick(QStringLiteral("2"));
    const QString illisible = QStringLiteral("La facture n° 00000012 n'a pas pu être lue : La base "
                                             "de données n'est pas ouverte.");
    EXPECT_EQ(messages.texts(), QStringList(3, illisible));
    EXPECT_FALSE(QFileInfo::exists(chemin));
    EXPECT_FALSE(QFileInfo::exists(sortieImprimante));
}

TEST_F(ImpressionTest, PlacementIsKeptInFileImprimerSectionPosition) {
    Impression& apercu = ouvrir();
    SavePosition* memoire = apercu.controles().SavePosition1;
    // The position keeper runs on a timer; calling its tick directly records the window's place
    // without waiting.
    EXPECT_TRUE(memoire->Timer1().isActive());
    memoire->Timer1Timer();
    apercu.move(40, 30);
    memoire->Timer1Timer();
    const auto lire = [&](const char* cle) {
        return ParametreINI(QStringLiteral("position"), QLatin1String(cle), QString(),
                            QStringLiteral("imprimer"), Lire, base.dossiers().programme());
    };
    // Positions are stored at 15 units per pixel: the move to 40, 30 gives 600 and 450.
    EXPECT_EQ(lire("Positions"), QStringLiteral("600|450|13575|8805"));
    EXPECT_EQ(lire("PositionsTaille"), QStringLiteral("0"));
    EXPECT_EQ(lire("Visible"), QStringLiteral("OUI"));
}

TEST_F(ImpressionTest, ReprintOpensTheSelectedInvoiceAndNothingWithoutSelection) {
    QListWidget liste;
    // The item shows formatted text, while the invoice number travels in its UserRole data.
    auto* ligne = new QListWidgetItem(QStringLiteral("00000012 = 2 459,40 €"), &liste);
    ligne->setData(Qt::UserRole, numero);
    // With no current item, no preview opens.
    reimprimerFacture(base.contexte(), appelant, liste, client);
    EXPECT_EQ(appelant.findChild<Impression*>(), nullptr);

    liste.setCurrentItem(ligne);
    reimprimerFacture(base.contexte(), appelant, liste, client);
    auto* apercu = appelant.findChild<Impression*>();
    ASSERT_NE(apercu, nullptr);
    EXPECT_EQ(apercu->controles().clef->text(), numero);
    EXPECT_EQ(apercu->controles().numeropage->count(), 4);

    // Without a selection, the open preview is kept but its page list is emptied, and no second
    // window is made.
    liste.clearSelection();
    reimprimerFacture(base.contexte(), appelant, liste, client);
    EXPECT_EQ(apercu->controles().numeropage->count(), 0);
    EXPECT_EQ(appelant.findChildren<Impression*>().size(), 1);
}

TEST_F(ImpressionTest, OpenPreviewIsReusedAndClosingUnloadsIt) {
    Impression* premier = &ouvrir();
    // Opening again returns the same window.
    EXPECT_EQ(&ouvrir(), premier);
    premier->close();
    // After close, the window is deleted only when deferred deletions are processed, which this
    // forces.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(appelant.findChild<Impression*>(), nullptr);
    // A fresh preview then opens with its four entries.
    EXPECT_EQ(entrees(ouvrir()).size(), 4);
}
