/*
 * Prints invoices to PDF through the program's printing path, then reads the file back with the
 * poppler tools to check word positions in millimetres, embedded fonts and PDF/A-1b markers. The
 * fixture prints once in SetUp, and its test inspects that file. It seeds a client, a lined
 * invoice and an earlier invoice, and copies a letterhead picture. A separate test builds a
 * mixed-rate invoice, and another checks that an unwritable path is reported.
 */
#include "basefactures.h"
#include "printing/compositionfacture.h"
#include "printing/documentpdf.h"
#include "printing/surface.h"
#include "qtprinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// PDF coordinates are in points of 1/72 inch, and an inch is 25.4 mm, so dividing by this turns
// points into millimetres: 72 pt gives 25.4 mm.
constexpr double pointsParMm = 72 / 25.4;

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}
constexpr double tolerance = 0.6; // mm: glyph side bearings and rounding

struct Mot {
    QString texte;
    double gauche, haut, droite, bas; // mm
};

// A timeout past one minute or a nonzero exit is recorded as a test failure, but whatever output
// was read is still returned.
QString executer(const QString& programme, const QStringList& arguments) {
    QProcess processus;
    processus.start(programme, arguments);
    EXPECT_TRUE(processus.waitForFinished(60000)) << programme.toStdString();
    EXPECT_EQ(processus.exitCode(), 0) << programme.toStdString();
    return QString::fromUtf8(processus.readAllStandardOutput());
}

// The words of each page with their boxes, as poppler reads them back.
QList<QList<Mot>> motsDuPdf(const QString& chemin) {
    const QString html = executer(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), chemin, QStringLiteral("-")});
    QList<QList<Mot>> pages;
    // One pattern matches both page starts and word elements, so matches arrive in document order
    // and each word joins the page opened last. Groups 1 to 4 are the box edges in points and
    // group 5 is the word.
    const QRegularExpression mot(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = mot.globalMatch(html); it.hasNext();) {
        const auto trouve = it.next();
        if (trouve.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.append(QList<Mot>());
            continue;
        }
        QString texte = trouve.captured(5);
        texte.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // pages.last() needs a page match to have come before any word.
        pages.last().append({texte, trouve.captured(1).toDouble() / pointsParMm,
                             trouve.captured(2).toDouble() / pointsParMm,
                             trouve.captured(3).toDouble() / pointsParMm,
                             trouve.captured(4).toDouble() / pointsParMm});
    }
    return pages;
}

// The first word `texte` whose top is below `depuis` (mm).
const Mot* chercher(const QList<Mot>& mots, const QString& texte, double depuis = 0) {
    for (const Mot& mot : mots)
        if (mot.texte == texte && mot.haut >= depuis)
            return &mot;
    return nullptr;
}

class PdfFacture : public testing::Test {
protected:
    void SetUp() override {
        base.client(7, QStringLiteral("Boucherie du Marché"),
                    QStringLiteral("12 rue des Halles\r\n75001 Paris"));
        base.factureDeLignes(QStringLiteral("00000012"), 7, 60, 25);
        // An earlier invoice of the same client, whose 211,00 the last page must list below
        // RAPPEL.
        base.facture(QStringLiteral("00000009"), 7, QStringLiteral("2005-03-01 18:00:00"), -200,
                     -211);
        // The letterhead is loaded from this file name in the program folder, and the test stops
        // if none results.
        ASSERT_TRUE(QFile::copy(QStringLiteral(PLIXOR_FIXTURES "/boutique.wmf"),
                                QDir(base.dossiers().programFolder())
                                    .filePath(QStringLiteral("feuille a entete.wmf"))));
        chemin = base.dossiers().path(QStringLiteral("FACTURE_00000012.pdf"));
        const EnTete entete = EnTete::charger(base.dossiers().programFolder());
        ASSERT_FALSE(entete.estVide());
        // imprimer runs inside the writer's callback so each page it draws lands in the PDF;
        // resultat keeps what the composition reports.
        ASSERT_TRUE(ecrireDocumentPdf(chemin, [&](Surface& feuilles) {
            resultat = imprimer(feuilles, toutesLesPages, base.contexte().BaseDonnees,
                                QStringLiteral("00000012"), 7, entete);
        }));
    }

    BaseFactures base;
    QString chemin;
    PagesComposees resultat;
};

} // namespace

TEST_F(PdfFacture, PagesCarryTheirTextsAtTheirMillimetres) {
    // The lines must spread over three pages, and poppler must find the same three.
    ASSERT_EQ(resultat.derniere, 3);
    const QList<QList<Mot>> pages = motsDuPdf(chemin);
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QList<Mot>& mots = pages[i];
        const Mot* facture = chercher(mots, QStringLiteral("FACTURE"));
        ASSERT_NE(facture, nullptr) << i;
        EXPECT_NEAR(facture->gauche, 150, tolerance);
        EXPECT_NEAR(facture->haut, 4, tolerance);
        const Mot* folio = chercher(mots, QStringLiteral("Folio"));
        ASSERT_NE(folio, nullptr);
        EXPECT_NEAR(folio->gauche, 165, tolerance);
        const Mot* nom = chercher(mots, QStringLiteral("Boucherie"), 50);
        ASSERT_NE(nom, nullptr);
        EXPECT_NEAR(nom->gauche, 100, tolerance);
        EXPECT_NEAR(nom->haut, 60, tolerance);
        EXPECT_NE(chercher(mots, QStringLiteral("Marché")), nullptr);
        // Every line's columns end where they should; nothing stands in the letterhead.
        const QHash<QString, double> finColonne = {{QStringLiteral("40,99"), 190},
                                                   {QStringLiteral("38,85"), 153},
                                                   {QStringLiteral("1,5kg"), 135},
                                                   {QStringLiteral("25,90"), 120}};
        int colonnes = 0;
        for (const Mot& mot : mots) {
            if (finColonne.contains(mot.texte)) {
                ++colonnes;
                EXPECT_NEAR(mot.droite, finColonne[mot.texte], tolerance) << i;
                EXPECT_GE(mot.haut, 110 - tolerance) << i;
                EXPECT_LE(mot.haut, 232) << i;
            }
            if (mot.texte == QStringLiteral("5,5%")) {
                EXPECT_NEAR(mot.gauche, 162, tolerance);
            }
        }
        // Every page must carry at least one listed amount.
        EXPECT_GT(colonnes, 0) << i;
    }
    const QList<Mot>& derniere = pages[2];
    const Mot* du = chercher(derniere, QStringLiteral("DÛ"));
    ASSERT_NE(du, nullptr);
    EXPECT_NEAR(du->droite, 130, tolerance);
    EXPECT_NE(chercher(derniere, QStringLiteral("459,40")), nullptr); // 60 x 40,99
    const Mot* rappel = chercher(derniere, QStringLiteral("RAPPEL"));
    ASSERT_NE(rappel, nullptr);
    const Mot* due = chercher(derniere, QStringLiteral("00000009"));
    ASSERT_NE(due, nullptr);
    // A larger haut means lower on the page, so the earlier invoice stands under the RAPPEL
    // heading.
    EXPECT_GT(due->haut, rappel->haut);
    EXPECT_NE(chercher(derniere, QStringLiteral("211,00")), nullptr);
}

TEST_F(PdfFacture, IsPdfA1bWithItsFontsEmbedded) {
    const QString fontes = executer(QStringLiteral("pdffonts"), {chemin});
    EXPECT_TRUE(fontes.contains(QStringLiteral("LiberationSans")));
    // mid(2) skips the two header lines pdffonts prints; every font line left must contain " yes
    // ", taken here as its embedded flag.
    for (const QString& ligne : fontes.split(QLatin1Char('\n')).mid(2)) {
        if (!ligne.trimmed().isEmpty()) {
            EXPECT_TRUE(ligne.contains(QStringLiteral(" yes "))) << ligne.toStdString();
        }
    }
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    // The PDF/A identification is searched as raw bytes of the file.
    EXPECT_TRUE(octets.contains("pdfaid:part"));
    EXPECT_TRUE(octets.contains("GTS_PDFA1"));
}

// A line at 20 % among lines at 5.5 %: its rate and its amount including VAT at 20 % on
// its line, and a row per rate above the totals.
TEST(PdfFactureTaux, MixedRatesPrintEachLinesRateAndARowPerRate) {
    BaseFactures base;
    base.client(7, QStringLiteral("Traiteur du Marché"), QString());
    base.ligne(7, QStringLiteral("2005-03-15 10:23:45"), ligneDeVente(),
               QStringLiteral("00000012"));
    base.ligne(7, QStringLiteral("2005-03-15 10:23:45"),
               QStringLiteral("Vin\r\n2 bouteille  x 10 €ht (€ht/ bouteille ) = 20 € ht"),
               QStringLiteral("00000012"));
    QSqlQuery requete(base.contexte().BaseDonnees);
    ASSERT_TRUE(requete.exec(QStringLiteral("UPDATE OPERATIONS SET tauxtva = CASE WHEN libelle "
                                            "LIKE 'Vin%' THEN 20 ELSE 5.5 END")));
    // The totals agree with the per-rate rows below: 38,85 + 20 = 58,85 HT, and 58,85 + 2,14 + 4 =
    // 64,99 TTC.
    base.facture(QStringLiteral("00000012"), 7, QStringLiteral("2005-03-15 18:00:00"), -58.85,
                 -64.99);
    ASSERT_TRUE(requete.exec(QStringLiteral("INSERT INTO FACTURES_TVA VALUES ('00000012', 5.5, "
                                            "-38.85, -2.14), ('00000012', 20, -20, -4)")));
    const QString chemin = base.dossiers().path(QStringLiteral("FACTURE_00000012.pdf"));
    ASSERT_TRUE(ecrireDocumentPdf(chemin, [&](Surface& feuilles) {
        imprimer(feuilles, toutesLesPages, base.contexte().BaseDonnees, QStringLiteral("00000012"),
                 7, EnTete());
    }));
    const QList<Mot> mots = motsDuPdf(chemin).value(0);
    const Mot* vingt = chercher(mots, QStringLiteral("20%"));
    ASSERT_NE(vingt, nullptr);
    EXPECT_NEAR(vingt->gauche, 162, tolerance);
    // 24,00 is the wine's 20 € plus 4 € VAT, on the same row as its 20% and ending at the 190 mm
    // column.
    const Mot* ttc = chercher(mots, QStringLiteral("24,00"));
    ASSERT_NE(ttc, nullptr);
    EXPECT_NEAR(ttc->haut, vingt->haut, tolerance);
    EXPECT_NEAR(ttc->droite, 190, tolerance);
    // The rows of the totals box, each as the words standing on it, left to right; the
    // last one of a row ends at its amount's column.
    const auto rangee = [&](const QString& premier, const QString& second) {
        for (const Mot& debut : mots) {
            if (debut.texte != premier)
                continue;
            QList<Mot> ligne;
            for (const Mot& voisin : mots)
                if (std::abs(voisin.haut - debut.haut) < tolerance && voisin.gauche > 90)
                    ligne.append(voisin);
            std::sort(ligne.begin(), ligne.end(),
                      [](const Mot& a, const Mot& b) { return a.gauche < b.gauche; });
            QStringList textes;
            for (const Mot& mot : ligne)
                textes.append(mot.texte);
            if (textes.size() > 1 && textes[0] == premier && textes[1] == second)
                return std::pair{textes, ligne.last().droite};
        }
        return std::pair{QStringList(), 0.0};
    };
    const struct {
        const char* premier;
        const char* second;
        QStringList textes;
        double bord;
    } rangees[] = {
        {"TVA", "5,5%", {s("TVA"), s("5,5%"), s("38,85"), s("€"), s("2,14"), s("€")}, 170},
        {"TVA", "20%", {s("TVA"), s("20%"), s("20,00"), s("€"), s("4,00"), s("€")}, 170},
        {"TOTAL", "DÛ", {s("TOTAL"), s("DÛ"), s("64,99"), s("€")}, 190},
    };
    // Both VAT rows begin with TVA, so the second word picks the row.
    for (const auto& r : rangees) {
        const auto [textes, fin] = rangee(s(r.premier), s(r.second));
        EXPECT_EQ(textes, r.textes) << r.second;
        EXPECT_NEAR(fin, r.bord, tolerance) << r.second;
    }
}

TEST(DocumentPdf, UnwritableFileIsReported) {
    EXPECT_FALSE(
        ecrireDocumentPdf(QStringLiteral("/nonexistent/dossier/facture.pdf"), [](Surface&) {}));
}
