/*
 * Checks the recording surface's cursor moves, measures and sheet handling. Then checks that the
 * painting surface draws boxes, an outline and text at their millimetres on images of two
 * resolutions.
 */
#include "pages.h"
#include "printing/surfacepeintre.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(Surface, WritingMovesTheCursorAndLineEndsGoBackToTheLeft) {
    SurfaceEnregistree surface(policeFacture());
    // One line of the body font is between 3 and 3.6 mm high; later positions are multiples of h.
    const double h = surface.hauteurTexte(QStringLiteral("A"));
    EXPECT_GT(h, 3.0);
    EXPECT_LT(h, 3.6);
    surface.setX(20);
    surface.setY(30);
    surface.ecrire(QStringLiteral("abc"), false);
    EXPECT_NEAR(surface.x(), 20 + surface.largeurTexte(QStringLiteral("abc")), 1e-9);
    EXPECT_DOUBLE_EQ(surface.y(), 30);
    surface.ecrire(QStringLiteral("d"), true);
    EXPECT_DOUBLE_EQ(surface.x(), 0);
    EXPECT_NEAR(surface.y(), 30 + h, 1e-9);

    surface.setX(50);
    // Each CR LF ends a line: "un" is drawn at (50, 30 + h), "deux" at x 0 one line lower. The
    // trailing CR LF leaves the cursor at 30 + 3h.
    surface.ecrire(QStringLiteral("un\r\ndeux\r\n"), false);
    EXPECT_DOUBLE_EQ(surface.x(), 0);
    EXPECT_NEAR(surface.y(), 30 + 3 * h, 1e-9);
    const QList<Trace>& traces = surface.feuilleCourante();
    // Four traces, abc, d, un and deux; the empty text after the last line end adds none.
    ASSERT_EQ(traces.size(), 4);
    EXPECT_EQ(traces[2].texte, QStringLiteral("un"));
    EXPECT_EQ(traces[2].coin1, QPointF(50, 30 + h));
    EXPECT_EQ(traces[3].texte, QStringLiteral("deux"));
    EXPECT_EQ(traces[3].coin1, QPointF(0, 30 + 2 * h));
    EXPECT_NEAR(surface.hauteurTexte(QStringLiteral("a\r\nb")), 2 * h, 1e-9);
}

TEST(Surface, SizeAndBoldChangeMeasuresOnly) {
    SurfaceEnregistree surface(policeFacture());
    const double normal = surface.largeurTexte(QStringLiteral("TOTAL DÛ"));
    surface.setGras(true);
    const double gras = surface.largeurTexte(QStringLiteral("TOTAL DÛ"));
    surface.setTaillePolice(16);
    EXPECT_GT(gras, normal);
    // Width scales with size: from 8.25 to 16 points it grows by 16 / 8.25, within 3 %.
    EXPECT_NEAR(surface.largeurTexte(QStringLiteral("TOTAL DÛ")), gras * 16 / 8.25, gras * 0.03);
    EXPECT_DOUBLE_EQ(surface.taillePolice(), 16);
    // A size of 0 is ignored and the previous size stays.
    surface.setTaillePolice(0);
    EXPECT_DOUBLE_EQ(surface.taillePolice(), 16);
}

TEST(Surface, ClearingKeepsTheSheetAndPrintersStartNewOnes) {
    SurfaceEnregistree apercu(policeFacture());
    apercu.ecrire(QStringLiteral("x"), true);
    // On a preview, effacer empties the one sheet and resets y. A surface built with true instead
    // gets a second sheet from nouvellePage.
    apercu.effacer();
    EXPECT_TRUE(apercu.feuilleCourante().isEmpty());
    EXPECT_EQ(apercu.feuilles().size(), 1);
    EXPECT_DOUBLE_EQ(apercu.y(), 0);

    SurfaceEnregistree imprimante(policeFacture(), true);
    EXPECT_TRUE(imprimante.estImprimante());
    imprimante.ecrire(QStringLiteral("x"), true);
    imprimante.nouvellePage();
    EXPECT_EQ(imprimante.feuilles().size(), 2);
    EXPECT_DOUBLE_EQ(imprimante.y(), 0);
}

// The painter draws texts where the recording says, in black on white, at any resolution.
TEST(SurfacePeintre, DrawsTextsBoxesAndOutlinesAtTheirMillimetres) {
    for (const int ppp : {96, 300}) {
        const double parMm = ppp / 25.4;
        QImage image(qRound(60 * parMm), qRound(40 * parMm), QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(ppp / 0.0254));
        image.setDotsPerMeterY(qRound(ppp / 0.0254));
        QPainter peintre(&image);
        SurfacePeintre surface(peintre, policeFacture());
        EXPECT_FALSE(surface.estImprimante());
        surface.effacer();
        surface.boitePleine({10, 5}, {30, 15}, Qt::black);
        surface.boitePleine({10, 20}, {50, 20}, Qt::black);
        surface.contour({10, 25}, {50, 35}, Qt::black);
        surface.setX(35);
        surface.setY(5);
        surface.setTaillePolice(16);
        surface.ecrire(QStringLiteral("█"), false);
        peintre.end();
        // Dark within a pixel of the place.
        const auto noir = [&](double x, double y) {
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (qGray(image.pixel(qRound(x * parMm) + dx, qRound(y * parMm) + dy)) < 80)
                        return true;
            return false;
        };
        // Each pair tests inside and just past a shape: the filled box ends at x 30, and the
        // zero-height box still draws a line at y 20. The outline is dark on its edge but not
        // inside, and the glyph starts right of x 35.
        EXPECT_TRUE(noir(20, 10)) << ppp;
        EXPECT_FALSE(noir(31.5, 10)) << ppp;
        EXPECT_TRUE(noir(30, 20)) << ppp;
        EXPECT_FALSE(noir(30, 21.5)) << ppp;
        EXPECT_TRUE(noir(10, 30)) << ppp;
        EXPECT_FALSE(noir(30, 30)) << ppp;
        EXPECT_TRUE(noir(37, 8)) << ppp;
        EXPECT_FALSE(noir(33.5, 8)) << ppp;
    }
}
