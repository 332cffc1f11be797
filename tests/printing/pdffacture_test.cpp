#include "basefactures.h"
#include "printing/compositionfacture.h"
#include "printing/documentpdf.h"
#include "printing/surface.h"
#include "qtprinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr double pointsParMm = 72 / 25.4;
constexpr double tolerance = 0.6; // mm: glyph side bearings and rounding

struct Mot {
    QString texte;
    double gauche, haut, droite, bas; // mm
};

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
        base.facture(QStringLiteral("00000009"), 7, QStringLiteral("2005-03-01 18:00:00"), -200,
                     -211);
        ASSERT_TRUE(QFile::copy(QStringLiteral(PLIXOR_FIXTURES "/boutique.wmf"),
                                QDir(base.dossiers().programFolder())
                                    .filePath(QStringLiteral("feuille a entete.wmf"))));
        chemin = base.dossiers().path(QStringLiteral("FACTURE_00000012.pdf"));
        const EnTete entete = EnTete::charger(base.dossiers().programFolder());
        ASSERT_FALSE(entete.estVide());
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
    EXPECT_GT(due->haut, rappel->haut);
    EXPECT_NE(chercher(derniere, QStringLiteral("211,00")), nullptr);
}

TEST_F(PdfFacture, IsPdfA1bWithItsFontsEmbedded) {
    const QString fontes = executer(QStringLiteral("pdffonts"), {chemin});
    EXPECT_TRUE(fontes.contains(QStringLiteral("LiberationSans")));
    for (const QString& ligne : fontes.split(QLatin1Char('\n')).mid(2)) {
        if (!ligne.trimmed().isEmpty()) {
            EXPECT_TRUE(ligne.contains(QStringLiteral(" yes "))) << ligne.toStdString();
        }
    }
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    EXPECT_TRUE(octets.contains("pdfaid:part"));
    EXPECT_TRUE(octets.contains("GTS_PDFA1"));
}

TEST(DocumentPdf, UnwritableFileIsReported) {
    EXPECT_FALSE(
        ecrireDocumentPdf(QStringLiteral("/nonexistent/dossier/facture.pdf"), [](Surface&) {}));
}
