/*
 * Opens a PDF with qpdf and returns the bytes of the file embedded under nomXmlFacturX, the name
 * finirFacturX uses. A missing embedded file and a qpdf exception each set erreur to its own
 * French sentence.
 */
#include "einvoice/lecturefacturx.h"

#include "einvoice/finitionpdf.h"

#include <QFile>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>

std::optional<QByteArray> lireXmlFacturX(const QString& chemin, QString& erreur) {
    const QByteArray nom = QFile::encodeName(chemin);
    try {
        QPDF pdf;
        // Warnings are silenced, so only an exception counts as failing to read the PDF.
        pdf.setSuppressWarnings(true);
        pdf.processFile(nom.constData());
        const auto fichier = QPDFEmbeddedFileDocumentHelper(pdf).getEmbeddedFile(
            nomXmlFacturX.toUtf8().toStdString());
        if (!fichier) {
            erreur = QStringLiteral("Le fichier « %1 » ne contient pas de facture Factur-X.")
                         .arg(chemin);
            return std::nullopt;
        }
        const std::shared_ptr<Buffer> donnees =
            fichier->getEmbeddedFileStream().getStreamData(qpdf_dl_generalized);
        return QByteArray(reinterpret_cast<const char*>(donnees->getBuffer()),
                          static_cast<qsizetype>(donnees->getSize()));
    } catch (const std::exception& echec) {
        erreur = QStringLiteral("Le fichier « %1 » n'a pas pu être lu comme un PDF : %2")
                     .arg(chemin, QString::fromLocal8Bit(echec.what()));
        return std::nullopt;
    }
}
