/*
 * Tests ecrirePdfFacture, which writes an invoice as a PDF/A and, when the shop and invoice data
 * allow it, attaches the Factur-X XML. The fixture sells one line to client 7 and invoices it
 * before each test. ecrire writes the file from composer, the same drawing callback that also
 * produces a plain Qt PDF for comparison. Results are checked with outside programs started
 * through lancer: qpdf, pdfdetach, pdffonts, pdftoppm and the program's companion command.
 */
#include "einvoice/lecturefacturecii.h"
#include "einvoice/lecturefacturx.h"
#include "einvoice/pdffacture.h"
#include "einvoice/xmlcii.h"
#include "facturesessai.h"
#include "printing/compositionfacture.h"
#include "printing/documentpdf.h"
#include "sqlessai.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The ticket text doubles as the invoice date, because facturer parses it back.
const QString ticket = QStringLiteral("2026-03-02 10:15:00");

struct Sortie {
    // -1 stands for "did not exit normally", so it never equals a real exit code expected by a
    // test.
    int code = -1;
    QByteArray texte;
};

Sortie lancer(const QString& programme, const QStringList& arguments) {
    QProcess processus;
    processus.start(programme, arguments);
    // Waits at most one minute. Only standard output is kept; standard error is dropped.
    processus.waitForFinished(60000);
    return {processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1,
            processus.readAllStandardOutput()};
}

class PdfFacturX : public testing::Test {
protected:
    void SetUp() override {
        // Client 7 here must match the 7 that composer passes to imprimer.
        base.client(7, QString::fromUtf8("Traiteur du Marché"), QStringLiteral("75001 Paris"));
        base.vendre(
            7, ticket,
            QString::fromUtf8("Entrecôte FR123\r\n1,5 kg  x 25,9 €ht (€ht/ kg ) = 38,85 € ht"),
            38.85, 5.5);
        numero = base.facturer(7, ticket);
    }

    QString ecrire(const QString& nom, PdfFacture* resultat = nullptr) {
        const QString chemin = base.dossiers().path(nom);
        // The invoice number comes from SetUp, so every test writes the same invoice.
        const PdfFacture pdf = ecrirePdfFacture(chemin, composer(), base.contexte(), numero);
        EXPECT_TRUE(pdf.ecrit);
        // resultat is optional and lets a test inspect the message and flags of the written file.
        if (resultat)
            *resultat = pdf;
        return chemin;
    }

    std::function<void(Surface&)> composer() {
        return [this](Surface& feuilles) {
            // All pages are drawn with a default EnTete, the same way for the Factur-X file and
            // for the plain PDF.
            imprimer(feuilles, toutesLesPages, base.contexte().BaseDonnees, numero, 7, EnTete());
        };
    }

    // Page 1 as poppler draws it.
    QImage page(const QString& chemin) {
        // With -singlefile, pdftoppm writes its output root plus ".png". The root is chemin
        // itself, so the image lands at racine. Only page 1 is rendered, at 40 dpi.
        const QString racine = chemin + QStringLiteral(".png");
        EXPECT_EQ(lancer(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                          QStringLiteral("-singlefile"), chemin, chemin})
                      .code,
                  0);
        // If pdftoppm failed, no file exists and the image is null.
        return QImage(racine);
    }

    FacturesEssai base;
    QString numero;
};

} // namespace

TEST_F(PdfFacturX, CarriesTheXmlAsAnAssociatedFileOfAPdfA3) {
    // Writing the complete shop data first is what allows the XML to be attached.
    base.boutique();
    const QString chemin = ecrire(QStringLiteral("FACTURE.pdf"));
    EXPECT_EQ(lancer(QStringLiteral("qpdf"), {QStringLiteral("--check"), chemin}).code, 0);
    // The page drawn on the way is gone with its folder.
    EXPECT_TRUE(QDir(QFileInfo(chemin).path())
                    .entryList({QStringLiteral(".facturx-*")}, QDir::AllEntries | QDir::Hidden)
                    .isEmpty());
    // The attachment must equal, byte for byte, the XML rebuilt from the same invoice data.
    const QByteArray attendu = xmlCii(*lireFactureCii(base.contexte(), numero).facture);
    EXPECT_EQ(
        lancer(QStringLiteral("qpdf"), {QStringLiteral("--show-attachment=factur-x.xml"), chemin})
            .texte,
        attendu);
    QString erreur;
    EXPECT_EQ(lireXmlFacturX(chemin, erreur).value_or(QByteArray()), attendu);
    EXPECT_TRUE(lancer(QStringLiteral("pdfdetach"), {QStringLiteral("-list"), chemin})
                    .texte.contains("factur-x.xml"));
    // The --qdf output with object streams disabled, written to standard output ("-"), puts the
    // dictionaries and XMP metadata in plain text so the substring checks below can find them.
    const QByteArray qdf =
        lancer(QStringLiteral("qpdf"),
               {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), chemin,
                QStringLiteral("-")})
            .texte;
    for (const char* attendue : {"%PDF-1.7",
                                 "/AF [",
                                 "/AFRelationship /Data",
                                 "/EmbeddedFiles",
                                 "/UF (factur-x.xml)",
                                 "/F (factur-x.xml)",
                                 "/ModDate (D:",
                                 "/CreationDate (D:",
                                 "/Size ",
                                 "/OutputIntents",
                                 "/GTS_PDFA1",
                                 "<pdfaid:part>3</pdfaid:part>",
                                 "<pdfaid:conformance>B</pdfaid:conformance>",
                                 "<fx:DocumentType>INVOICE</fx:DocumentType>",
                                 "<fx:DocumentFileName>factur-x.xml</fx:DocumentFileName>",
                                 "<fx:Version>1.0</fx:Version>",
                                 "<fx:ConformanceLevel>BASIC</fx:ConformanceLevel>",
                                 "<pdfaSchema:prefix>fx</pdfaSchema:prefix>",
                                 "<pdf:Producer>",
                                 "<xmp:CreateDate>",
                                 "<xmp:CreatorTool>PLIXOR Boucherie</xmp:CreatorTool>"})
        EXPECT_TRUE(qdf.contains(attendue)) << attendue;
    // The MIME type text/xml, its "/" written as #2F (in either case).
    EXPECT_TRUE(qdf.toLower().contains("/subtype /text#2fxml"));
    EXPECT_FALSE(qdf.contains("/Encrypt"));
    const QString fontes = QString::fromUtf8(lancer(QStringLiteral("pdffonts"), {chemin}).texte);
    // mid(2) skips the two header lines of the pdffonts listing. Each non-blank font row must then
    // contain a yes column surrounded by blanks.
    for (const QString& ligne : fontes.split(QLatin1Char('\n')).mid(2)) {
        if (!ligne.trimmed().isEmpty()) {
            EXPECT_TRUE(ligne.contains(QStringLiteral(" yes "))) << ligne.toStdString();
        }
    }
}

// The page a person reads is the one Qt draws for a plain PDF, pixel for pixel.
TEST_F(PdfFacturX, PageIsThePlainPdfsPage) {
    base.boutique();
    const QString facturx = ecrire(QStringLiteral("FACTURE.pdf"));
    const QString simple = base.dossiers().path(QStringLiteral("SIMPLE.pdf"));
    ASSERT_TRUE(ecrireDocumentPdf(simple, composer()));
    const QImage attendue = page(simple);
    // Checked first so that two null images cannot pass as equal.
    ASSERT_FALSE(attendue.isNull());
    EXPECT_EQ(page(facturx), attendue);
}

// Without the shop's SIRET the invoice is still written, as a plain PDF/A, and the user
// is told in one sentence what is missing.
TEST_F(PdfFacturX, WithoutShopDataAPlainPdfAndTheSentence) {
    // boutique() is not called, so the shop settings lack the SIRET that the message names.
    PdfFacture pdf;
    const QString chemin = ecrire(QStringLiteral("FACTURE.pdf"), &pdf);
    EXPECT_TRUE(pdf.message.contains(QStringLiteral("le SIRET de la boutique")))
        << pdf.message.toStdString();
    // Exactly one full stop stands for a single sentence.
    EXPECT_EQ(pdf.message.count(QLatin1Char('.')), 1) << pdf.message.toStdString();
    QString erreur;
    EXPECT_FALSE(lireXmlFacturX(chemin, erreur));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // The raw bytes are searched, so this holds only while the output intent key is written
    // outside any compressed stream.
    EXPECT_TRUE(fichier.readAll().contains("GTS_PDFA1"));
}

// An invoice written before invoices kept their totals per rate is a plain PDF/A, silently.
TEST_F(PdfFacturX, InvoiceWithoutRatesIsAPlainPdf) {
    base.boutique();
    // Removing the per-rate totals leaves an invoice that is written without XML and without any
    // message.
    executerSql(base.contexte().BaseDonnees, QStringLiteral("DELETE FROM FACTURES_TVA"));
    PdfFacture pdf;
    const QString chemin = ecrire(QStringLiteral("FACTURE.pdf"), &pdf);
    EXPECT_TRUE(pdf.message.isEmpty());
    QString erreur;
    EXPECT_FALSE(lireXmlFacturX(chemin, erreur));
}

TEST_F(PdfFacturX, CompanionCommandPrintsTheEmbeddedXml) {
    base.boutique();
    const QString chemin = ecrire(QStringLiteral("FACTURE.pdf"));
    // PLIXOR_OUTILS is the companion program's path, given as a compile-time macro.
    const Sortie lue =
        lancer(QStringLiteral(PLIXOR_OUTILS), {QStringLiteral("facturx-lire"), chemin});
    EXPECT_EQ(lue.code, 0);
    // Both sides are trimmed, so a trailing newline in the command's output does not count.
    EXPECT_EQ(lue.texte.trimmed(),
              xmlCii(*lireFactureCii(base.contexte(), numero).facture).trimmed());
    const QString simple = base.dossiers().path(QStringLiteral("SIMPLE.pdf"));
    ASSERT_TRUE(ecrireDocumentPdf(simple, composer()));
    // A PDF without the attachment must make the command exit with 1.
    EXPECT_EQ(lancer(QStringLiteral(PLIXOR_OUTILS), {QStringLiteral("facturx-lire"), simple}).code,
              1);
}
