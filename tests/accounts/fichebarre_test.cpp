/*
 * Tests the main window's splitter bar with real mouse drags. For a split of `p` pixels, the
 * client pane takes 0 to p, the bar starts at p+1, and the info pane starts at p+7. The list and
 * the tabs are inset inside their panes. After each drag the split is stored in the
 * "barres/clients" setting in twips. A new start reads the setting back, and a damaged value opens
 * the window with a split of 0.
 */
#include "accounts/ficheclients.h"
#include "controles.h"
#include "controls/barreseparatrice.h"
#include "core/parametreini.h"
#include "testfolders.h"

#include <QFrame>
#include <QListView>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The main window's splitter, driven with the mouse on the real window; each start is a
// new window on the same program and settings folders.
class FicheBarreTest : public testing::Test {
protected:
    // Keeps every context and window alive in the vectors, so a second start can follow the first
    // within one test. The size is set before Load, and the window is waited on until it is
    // exposed so that the mouse events reach it.
    ficheclients& demarrer(QSize taille = {}) {
        contextes.push_back(std::make_unique<ContexteApplication>(dossiers.programme()));
        fenetres.push_back(std::make_unique<ficheclients>(*contextes.back()));
        ficheclients& fenetre = *fenetres.back();
        if (taille.isValid())
            fenetre.resize(taille);
        fenetre.Load();
        fenetre.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        return fenetre;
    }
    void ecrireParametre(const QString& valeur) {
        ParametreINI(QStringLiteral("barres"), QStringLiteral("clients"), valeur,
                     QStringLiteral("plixor_boucherie.ini"), Ecrire, dossiers.programme());
    }
    QString lireParametre() {
        return ParametreINI(QStringLiteral("barres"), QStringLiteral("clients"), QString(),
                            QStringLiteral("plixor_boucherie.ini"), Lire, dossiers.programme());
    }
    // Presses at x 1 and releases at x 1+de. The tests expect the split to move by `de` only,
    // whatever the vertical move.
    static void glisser(ficheclients& fenetre, int de) {
        BarreSeparatrice* barre = fenetre.controles().BarreSeparatrice1;
        QTest::mousePress(barre, Qt::LeftButton, {}, QPoint(1, 40));
        QTest::mouseMove(barre, QPoint(1 + de, 60));
        QTest::mouseRelease(barre, Qt::LeftButton, {}, QPoint(1 + de, 60));
    }
    // The panes, the bar, the list and the tabs as the split `p` pixels lays them out.
    static void verifierRegle(const ficheclients& fenetre, int p) {
        const ControlesFicheClients& c = fenetre.controles();
        const QWidget* centre = fenetre.centralWidget();
        const int hauteur = centre->height();
        EXPECT_EQ(c.fondclients->geometry(), QRect(0, 0, p, hauteur));
        EXPECT_EQ(c.BarreSeparatrice1->geometry(),
                  QRect(p + 1, 0, c.BarreSeparatrice1->width(), hauteur));
        // The info pane's width is clamped at 0, so a split wider than the window gives an empty
        // pane rather than a negative width.
        const int droite = std::max(0, centre->width() - p - 7);
        EXPECT_EQ(c.fondinfos->geometry(), QRect(p + 7, 0, droite, hauteur));
        EXPECT_EQ(c.Listclient->width(), std::max(0, p - 2 * c.Listclient->x()));
        EXPECT_EQ(c.Listclient->height(), hauteur - c.Listclient->y());
        EXPECT_EQ(c.SSTab1->width(), std::max(0, droite - 2 * c.SSTab1->x()));
        EXPECT_EQ(c.SSTab1->height(), hauteur - 2 * c.SSTab1->y());
    }
    static int twips(const ficheclients& fenetre, int pixels) {
        // 1440 twips to the inch. At 96 dpi one pixel is 15 twips, so 272 pixels store 4080.
        return qRound(pixels * 1440.0 / fenetre.controles().BarreSeparatrice1->logicalDpiY());
    }

    TestFolders dossiers;
    std::vector<std::unique_ptr<ContexteApplication>> contextes;
    std::vector<std::unique_ptr<ficheclients>> fenetres;
};

} // namespace

TEST_F(FicheBarreTest, TheBarIsTheSplitterAttachedToBothPanes) {
    ficheclients& fenetre = demarrer();
    BarreSeparatrice* barre = fenetre.controles().BarreSeparatrice1;
    EXPECT_EQ(barre, controle<BarreSeparatrice>(fenetre, "BarreSeparatrice1"));
    EXPECT_TRUE(barre->attachee());
    EXPECT_FALSE(barre->occupee());
    // 3480 twips is 232 pixels at 96 dpi, the split this default layout is checked against.
    EXPECT_EQ(barre->PositionReelle(), 3480);
    verifierRegle(fenetre, 232);
}

TEST_F(FicheBarreTest, DraggingFortyPixelsMovesThePanesAndIsStored) {
    ficheclients& fenetre = demarrer();
    glisser(fenetre, 40);
    // 232 + 40 = 272. The next drag of -100 brings it to 172.
    verifierRegle(fenetre, 272);
    EXPECT_EQ(lireParametre(), QString::number(twips(fenetre, 272)));

    glisser(fenetre, -100);
    verifierRegle(fenetre, 172);
    EXPECT_EQ(lireParametre(), QString::number(twips(fenetre, 172)));
}

TEST_F(FicheBarreTest, TheDraggedSplitComesBackAtTheNextStart) {
    // The first window's drag stores the split, and the second window is laid out from that stored
    // value.
    glisser(demarrer(), 40);
    ficheclients& suivante = demarrer();
    verifierRegle(suivante, 272);
    EXPECT_EQ(lireParametre(), QString::number(twips(suivante, 272)));
}

TEST_F(FicheBarreTest, ResizingTheWindowKeepsTheSplitAndFitsThePanes) {
    ficheclients& fenetre = demarrer();
    glisser(fenetre, 40);
    // The window grows by 150 and then shrinks by 300. Both times the split stays at 272.
    fenetre.resize(fenetre.width() + 150, fenetre.height() + 90);
    verifierRegle(fenetre, 272);
    fenetre.resize(fenetre.width() - 300, fenetre.height() - 180);
    verifierRegle(fenetre, 272);
}

// The user's split comes back once the window is wide enough again; meanwhile the bar
// stays inside the window and can be dragged.
TEST_F(FicheBarreTest, AWindowNarrowerThanTheStoredSplitKeepsTheBarInView) {
    // 9000 twips is 600 pixels at 96 dpi, wider than the 400-pixel window. The bar is held against
    // the right edge and the setting is left as it was. At 800 wide the split returns to 600.
    ecrireParametre(QStringLiteral("9000"));
    ficheclients& fenetre = demarrer(QSize(400, 300));
    const QWidget* centre = fenetre.centralWidget();
    BarreSeparatrice* barre = fenetre.controles().BarreSeparatrice1;
    EXPECT_LE(barre->x() + barre->width(), centre->width());
    verifierRegle(fenetre, centre->width() - 1 - barre->width());
    EXPECT_EQ(lireParametre(), QStringLiteral("9000"));

    fenetre.resize(800, 300);
    verifierRegle(fenetre, 600);

    fenetre.resize(400, 300);
    // A drag from the held position stores the new split and replaces the 9000.
    glisser(fenetre, -150);
    const int p = centre->width() - 1 - barre->width() - 150;
    verifierRegle(fenetre, p);
    EXPECT_EQ(lireParametre(), QString::number(twips(fenetre, p)));
}

// A damaged setting counts as 0: the client pane is closed, the bar stands at the left
// edge and opens it again by a drag.
TEST_F(FicheBarreTest, ADamagedStoredSplitClosesTheClientPaneAndADragReopensIt) {
    // Both the unreadable value and the negative one count as 0, and the setting is rewritten as
    // "0".
    for (const QString& abime : {QStringLiteral("abc"), QStringLiteral("-500")}) {
        SCOPED_TRACE(abime.toStdString());
        ecrireParametre(abime);
        ficheclients& fenetre = demarrer();
        verifierRegle(fenetre, 0);
        EXPECT_EQ(lireParametre(), QStringLiteral("0"));
        glisser(fenetre, 120);
        verifierRegle(fenetre, 120);
    }
}
