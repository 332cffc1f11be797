/*
 * Drives the product editor dialog against a test catalogue database. Each test opens the editor
 * on a product code over a caller widget, types into its five numbered line edits, presses one of
 * its buttons, then compares the stored CONSOMMATIONS row, as returned by ligne, with an expected
 * text. Before each test the fixture resets product 3, adds product 56 and shows the caller;
 * afterwards it deletes any editor still alive. The QPointer lets tests see whether the editor
 * destroyed itself, and a MessageBoxes instance created before a click captures the messages that
 * click raises.
 */
#include "catalogueenbase.h"
#include "controls/picturebox.h"
#include "controls/xpcmdbutton.h"
#include "messageboxes.h"
#include "qtprinters.h"
#include "till/catalogueproduits.h"
#include "till/changerconsommations.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds a QString from UTF-8 so accented literals such as Bœuf or Entrecôte compare as typed.
QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Expected text of row 3 as remettreEntrecote leaves it, used wherever a test must show the row
// was not changed.
const char* const Entrecote = "'Bœuf'|'Entrecôte'|12.5|5.5|'kg'";

class EditeurProduit : public CatalogueEnBase {
protected:
    void SetUp() override {
        CatalogueEnBase::SetUp();
        // Row 3 is deleted and reinserted, so each test and each pass of ValiderStoresWhatWasTyped
        // starts from the same values.
        remettreEntrecote();
        // A second product, which SupprimerRemovesTheProductOnly checks is still there after code
        // 3 is deleted.
        executer("INSERT INTO CONSOMMATIONS VALUES (56, 'Porc', 'Côte', 8.9, 19.6, 'pièce')");
        appelant.show();
    }
    // The guarded pointer is null once the editor has deleted itself, so this only removes an
    // editor left open, as in BorderlessPanelOverTheDimmedScreen.
    void TearDown() override { delete editeur; }

    void remettreEntrecote() {
        executer("DELETE FROM CONSOMMATIONS WHERE code = 3");
        executer("INSERT INTO CONSOMMATIONS VALUES (3, 'Bœuf', 'Entrecôte', 12.5, 5.5, 'kg')");
    }
    void ouvrir(const QString& code) {
        // Each call overwrites the pointer with a new editor; the loops rely on the previous
        // editor having closed and deleted itself.
        editeur = new Changerconsommations(contexte);
        editeur->setCode(code);
        // Code and caller are set before show, since the fields are filled when the editor is
        // first shown.
        editeur->DefinirFenetreAppelante(&appelant);
        editeur->show();
    }
    template <typename T> T* controle(const char* nom) {
        // A missing control fails the current test with its name and returns null.
        T* trouve = editeur->findChild<T*>(QLatin1String(nom));
        EXPECT_TRUE(trouve) << nom;
        return trouve;
    }
    QStringList champs() {
        QStringList textes;
        // The fields are named champs(0) to champs(4): family, label, price, VAT rate and measure,
        // in the order BorderlessPanelOverTheDimmedScreen checks.
        for (int i = 0; i < 5; ++i)
            textes.append(
                controle<QLineEdit>(qPrintable(QStringLiteral("champs(%1)").arg(i)))->text());
        return textes;
    }
    void taper(int champ, const QString& texte) {
        auto* boite = controle<QLineEdit>(qPrintable(QStringLiteral("champs(%1)").arg(champ)));
        // Select all then Delete empties the field through key events, so an empty texte leaves it
        // blank, which the NULL cases need.
        boite->selectAll();
        QTest::keyClick(boite, Qt::Key_Delete);
        QTest::keyClicks(boite, texte);
    }
    // Presses a button; the editor must then be closed and gone, the caller usable again.
    void cliquer(const char* bouton) {
        // While open, the editor keeps its caller disabled.
        EXPECT_FALSE(appelant.isEnabled());
        QTest::mouseClick(controle<xpcmdbutton>(bouton), Qt::LeftButton);
        // The editor's deletion is deferred, so deferred deletions are flushed before the QPointer
        // is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editeur.isNull()) << bouton;
        EXPECT_TRUE(appelant.isEnabled()) << bouton;
    }

    QWidget appelant;
    // Becomes null when the editor is destroyed; cliquer and TearDown both rely on that.
    QPointer<Changerconsommations> editeur;
};

} // namespace

TEST_F(EditeurProduit, BorderlessPanelOverTheDimmedScreen) {
    ouvrir(s("3"));
    EXPECT_EQ(editeur->objectName(), s("Changerconsommations"));
    // A frameless tool window covering the whole screen; the picture box fills it and the Fond
    // panel sits centred on it.
    EXPECT_TRUE(editeur->windowFlags().testFlags(Qt::FramelessWindowHint | Qt::Tool));
    const QRect ecran = editeur->screen()->geometry();
    EXPECT_EQ(editeur->geometry(), ecran);
    auto* dessin = controle<PictureBox>("dessin");
    auto* fond = controle<QWidget>("Fond");
    EXPECT_EQ(fond->parentWidget(), dessin);
    EXPECT_EQ(dessin->geometry(), QRect(QPoint(0, 0), ecran.size()));
    EXPECT_EQ(fond->geometry().center(), QRect(QPoint(0, 0), ecran.size()).center());
    EXPECT_EQ(controle<QLabel>("Label2")->text(), s("Code article :"));
    EXPECT_EQ(controle<QLabel>("reservation")->text(), s("3"));
    const char* etiquettes[] = {"Famille", "Libellé", "Prix", "Taux TVA", "Mesure"};
    const char* tags[] = {"famille", "Libelle", "prix", "tauxtva", "mesure"};
    for (int i = 0; i < 5; ++i) {
        const QString index = QStringLiteral("(%1)").arg(i);
        EXPECT_EQ(controle<QLabel>(qPrintable(s("Label1") + index))->text(), s(etiquettes[i]));
        EXPECT_EQ(controle<QLineEdit>(qPrintable(s("champs") + index))->property("Tag"),
                  QVariant(s(tags[i])));
    }
    for (const char* bouton : {"valider", "supprimer", "Quitter"})
        EXPECT_EQ(controle<xpcmdbutton>(bouton)->Caption(), s(bouton));
}

TEST_F(EditeurProduit, ShowsTheProductAndWritesItBackUnchanged) {
    ouvrir(s("3"));
    EXPECT_FALSE(appelant.isEnabled());
    // Stored numbers are shown with a decimal comma: 12.5 in the base reads 12,5.
    EXPECT_EQ(champs(), (QStringList{s("Bœuf"), s("Entrecôte"), s("12,5"), s("5,5"), s("kg")}));
    cliquer("valider");
    EXPECT_EQ(ligne(3), s(Entrecote));
}

TEST_F(EditeurProduit, FieldsAreFilledOnceAtFirstShowing) {
    ouvrir(s("3"));
    taper(1, s("Faux-filet"));
    // Hiding and showing again must not reload the row over the label just typed.
    editeur->hide();
    editeur->show();
    EXPECT_EQ(champs()[1], s("Faux-filet"));
    cliquer("valider");
    EXPECT_EQ(ligne(3), s("'Bœuf'|'Faux-filet'|12.5|5.5|'kg'"));
}

TEST_F(EditeurProduit, ValiderStoresWhatWasTyped) {
    // Each case types into one field of a fresh row 3. A price with a comma or a point stores
    // 12.5, unreadable text leaves the price as it was, an emptied field stores NULL, and a rate
    // of 20 is stored as 20.0.
    const struct {
        int champ;
        const char* tape;
        const char* attendu;
    } cas[] = {
        {2, "13.20", "'Bœuf'|'Entrecôte'|13.2|5.5|'kg'"},
        {2, "12,5", Entrecote},
        {2, "12.5", Entrecote},
        {3, "20", "'Bœuf'|'Entrecôte'|12.5|20.0|'kg'"},
        {2, "abc", Entrecote},
        {4, "", "'Bœuf'|'Entrecôte'|12.5|5.5|NULL"},
        {2, "", "'Bœuf'|'Entrecôte'|NULL|5.5|'kg'"},
        {1, "", "'Bœuf'|NULL|12.5|5.5|'kg'"},
    };
    for (const auto& c : cas) {
        // The row is reset on each pass because the previous pass may have changed it.
        remettreEntrecote();
        ouvrir(s("3"));
        taper(c.champ, s(c.tape));
        cliquer("valider");
        EXPECT_EQ(ligne(3), s(c.attendu)) << c.champ << " " << c.tape;
    }
}

TEST_F(EditeurProduit, UnreadablePriceKeepsItsColumnOnly) {
    ouvrir(s("3"));
    taper(1, s("Faux-filet"));
    taper(2, s("douze"));
    cliquer("valider");
    // The unreadable price keeps its old value, while the label typed alongside is still written.
    EXPECT_EQ(ligne(3), s("'Bœuf'|'Faux-filet'|12.5|5.5|'kg'"));
}

// A rate that is no percentage writes nothing and leaves the editor open on it.
TEST_F(EditeurProduit, RateOutsideZeroToHundredIsRefused) {
    for (const char* taux : {"12x", "101", "-5", "5,555"}) {
        ouvrir(s("3"));
        taper(1, s("Faux-filet"));
        taper(3, s(taux));
        // Created before the click so that it captures the refusal.
        MessageBoxes messages;
        QTest::mouseClick(controle<xpcmdbutton>("valider"), Qt::LeftButton);
        ASSERT_EQ(messages.texts().size(), 1) << taux;
        EXPECT_TRUE(messages.texts()[0].startsWith(
            s("Le taux de TVA « %1 » n'est pas accepté").arg(s(taux))))
            << messages.texts()[0].toStdString();
        EXPECT_EQ(ligne(3), s(Entrecote)) << taux;
        // The editor stays open on the refused rate, so the Quitter click below closes it and
        // cliquer's checks still hold.
        EXPECT_FALSE(editeur.isNull()) << taux;
        cliquer("Quitter");
    }
}

TEST_F(EditeurProduit, ProductWithoutRateIsSavedWithAWarning) {
    ouvrir(s("3"));
    // An emptied rate is not refused like a bad one: the row is saved with NULL, and exactly one
    // warning follows.
    taper(3, QString());
    MessageBoxes messages;
    cliquer("valider");
    EXPECT_EQ(ligne(3), s("'Bœuf'|'Entrecôte'|12.5|NULL|'kg'"));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith(s("Cet article n'a pas de taux de TVA")));
}

TEST_F(EditeurProduit, QuitterWritesNothing) {
    ouvrir(s("3"));
    // Price and measure are typed, but Quitter must discard both.
    taper(2, s("99"));
    taper(4, s("piece"));
    cliquer("Quitter");
    EXPECT_EQ(ligne(3), s(Entrecote));
}

TEST_F(EditeurProduit, SupprimerRemovesTheProductOnly) {
    ouvrir(s("3"));
    cliquer("supprimer");
    EXPECT_EQ(ligne(3), s("(absent)"));
    EXPECT_EQ(ligne(56), s("'Porc'|'Côte'|8.9|19.6|'pièce'"));
}

TEST_F(EditeurProduit, RefusedDeletionIsReportedOnceAndLosesNothing) {
    // The trigger aborts every DELETE, so supprimer meets a database error; the editor still
    // closes, as cliquer checks, and exactly one message reports the failure.
    executer("CREATE TRIGGER garde BEFORE DELETE ON CONSOMMATIONS BEGIN SELECT RAISE(ABORT, "
             "'article vendu'); END");
    MessageBoxes messages;
    ouvrir(s("3"));
    cliquer("supprimer");
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith(s("L'article 3 n'a pas pu être supprimé")))
        << messages.texts()[0].toStdString();
    EXPECT_EQ(ligne(3), s(Entrecote));
}

TEST_F(EditeurProduit, UnknownCodeShowsEmptyFieldsAndWritesNothing) {
    // Code 99 has no row: the fields start empty, and valider inserts nothing even after the
    // family is typed.
    ouvrir(s("99"));
    EXPECT_EQ(champs(), QStringList(5, QString()));
    taper(0, s("Veau"));
    cliquer("valider");
    EXPECT_EQ(ligne(99), s("(absent)"));
}

TEST_F(EditeurProduit, TillHandOffWaitsUntilTheEditorCloses) {
    // The next free code is expected to be 57 here; ajouterProduit then creates a row that has
    // only its family.
    const auto code = prochainCodeProduit(contexte.BaseDonnees);
    ASSERT_EQ(code, 57);
    ASSERT_TRUE(ajouterProduit(contexte.BaseDonnees, *code, s("Porc")));
    // The painter lets events run while the editor is built: act once it is shown.
    bool vuOuvert = false;
    // ouvrirEditeurProduit returns only once the editor has closed, so the checks and the Quitter
    // click run from a timer inside its event loop. The lambda posts itself again until a visible
    // editor is found.
    std::function<void()> agir = [&] {
        for (QWidget* fenetre : QApplication::topLevelWidgets())
            if (auto* ouvert = qobject_cast<Changerconsommations*>(fenetre);
                ouvert && ouvert->isVisible())
                editeur = ouvert;
        if (!editeur) {
            QTimer::singleShot(0, &appelant, agir);
            return;
        }
        // A caller disabled while the editor is visible shows that the hand-off waited.
        vuOuvert = !appelant.isEnabled();
        EXPECT_EQ(champs(), (QStringList{s("Porc"), {}, {}, {}, {}}));
        QTest::mouseClick(controle<xpcmdbutton>("Quitter"), Qt::LeftButton);
    };
    QTimer::singleShot(0, &appelant, agir);
    ouvrirEditeurProduit(contexte, &appelant, QString::number(*code));
    EXPECT_TRUE(vuOuvert);
    EXPECT_TRUE(editeur.isNull());
    EXPECT_TRUE(appelant.isEnabled());
    // Quitter wrote nothing, so the row keeps only the family given by ajouterProduit.
    EXPECT_EQ(ligne(57), s("'Porc'|NULL|NULL|NULL|NULL"));
}
