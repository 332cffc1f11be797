/*
 * Opens a PDF writer on `chemin`, sets it to PDF/A-1b on borderless A4 at 1200 dots an inch and
 * titled after the file name, then hands `composer` a painter surface that uses the body font.
 */
#include "printing/documentpdf.h"

#include "printing/compositionfacture.h"
#include "printing/surfacepeintre.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

bool ecrireDocumentPdf(const QString& chemin, const std::function<void(Surface&)>& composer) {
    QPdfWriter pdf(chemin);
    pdf.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF());
    pdf.setResolution(1200);
    pdf.setTitle(QFileInfo(chemin).completeBaseName());
    pdf.setCreator(QStringLiteral("PLIXOR Boucherie"));
    QPainter peintre;
    // A writer that cannot open the file fails here, before anything is composed.
    if (!peintre.begin(&pdf))
        return false;
    SurfacePeintre feuilles(peintre, pdf, policeCorps());
    composer(feuilles);
    return peintre.end();
}
