/*
 * Prints a list of lines on the default printer or writes it as a PDF file, and tells the user in
 * message boxes on `parent` when no printer is installed, when the printer refuses the job or when
 * the file cannot be written. Both paths lay the lines out through composerLignes: once on a
 * SurfacePeintre over a QPainter bound to the printer, once on the surface that ecrireDocumentPdf
 * hands to its callback.
 */
#include "accounts/impressionlignes.h"

#include "printing/compositionfacture.h"
#include "printing/documentlignes.h"
#include "printing/documentpdf.h"
#include "printing/surfacepeintre.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

bool imprimerLignes(QWidget* parent, const QString& quoi, const QStringList& lignes) {
    const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
    // With no printer there is nothing to print, so the answer to the PDF question becomes the
    // result.
    if (defaut.isNull())
        return QMessageBox::question(parent, parent->windowTitle(),
                                     QStringLiteral("Aucune imprimante n'est installée sur cet "
                                                    "ordinateur.\nVoulez-vous enregistrer %1 en "
                                                    "PDF ?")
                                         .arg(quoi)) == QMessageBox::Yes;
    QPrinter imprimante(defaut, QPrinter::HighResolution);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    // With full-page mode on, the composition is placed from the paper's corner rather than from
    // the printable area's corner.
    imprimante.setFullPage(true);
    imprimante.setDocName(parent->windowTitle());
    QPainter peintre;
    // When the printer refuses the job, the user is told and false is returned, so no PDF is
    // offered.
    if (!peintre.begin(&imprimante)) {
        QMessageBox::information(parent, parent->windowTitle(),
                                 QStringLiteral("L'imprimante « %1 » n'a pas accepté %2.")
                                     .arg(imprimante.printerName(), quoi));
        return false;
    }
    SurfacePeintre feuille(peintre, imprimante, policeCorps());
    composerLignes(feuille, lignes);
    peintre.end();
    // The lines went to the printer, so no PDF is wanted.
    return false;
}

void enregistrerLignesPdf(QWidget* parent, const QString& quoi, const QString& nom,
                          const QStringList& lignes) {
    const QString chemin = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Enregistrer %1 en PDF").arg(quoi), QDir::home().filePath(nom),
        QStringLiteral("Documents PDF (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
    // An empty path means the dialog was cancelled: nothing is written and no message is shown.
    if (!chemin.isEmpty())
        ecrireLignesPdf(parent, chemin, lignes);
}

bool ecrireLignesPdf(QWidget* parent, const QString& chemin, const QStringList& lignes) {
    const bool ecrit =
        ecrireDocumentPdf(chemin, [&](Surface& feuille) { composerLignes(feuille, lignes); });
    if (!ecrit)
        QMessageBox::information(
            parent, parent->windowTitle(),
            QStringLiteral("Le fichier « %1 » n'a pas pu être écrit.").arg(chemin));
    return ecrit;
}
