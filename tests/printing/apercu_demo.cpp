// The preview of a three-page invoice on the shop's letterhead, in a scratch shop. With a
// folder name, writes the invoice as "facture.pdf" there, saves the screen with the preview
// as "apercu.png", and quits; with none, simply shows the preview.
#include "basefactures.h"
#include "printing/apercufacture.h"
#include "printing/compositionfacture.h"
#include "printing/documentpdf.h"
#include "printing/impression.h"

#include <QComboBox>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSqlQuery>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Fills client 7 with invoice 00000012: sixty sale lines at 25 per ticket, which gives tickets on
// three days of 25, 25 and 10 lines, then a cancellation and two wine lines.
void remplir(BaseFactures& base) {
    base.client(7, QStringLiteral("Boucherie du Marché"),
                QStringLiteral("12 rue des Halles\r\n75001 Paris"));
    base.factureDeLignes(QStringLiteral("00000012"), 7, 60, 25);
    base.ligne(7, QStringLiteral("2005-03-18 09:12:00"),
               QStringLiteral("ANNULATION Côte de bœuf FR998\r\n-0,85kg x 32,50(€ht/kg)  =  "
                              "-27,63 € ht"),
               QStringLiteral("00000012"));
    // Two bottles of wine at 20 % on the last ticket: the invoice then holds two rates.
    for (int bouteille = 0; bouteille < 2; ++bouteille)
        base.ligne(7, QStringLiteral("2005-03-17 10:23:45"),
                   QStringLiteral("Vin rouge\r\n1 bouteille  x 12,5 €ht (€ht/ bouteille ) = "
                                  "12,50 € ht"),
                   QStringLiteral("00000012"));
    QSqlQuery taux(base.contexte().BaseDonnees);
    // Only the wine lines get 20 %; the sales and the cancellation stay at 5.5 %.
    taux.exec(QStringLiteral("UPDATE OPERATIONS SET tauxtva = CASE WHEN libelle LIKE 'Vin%' "
                             "THEN 20 ELSE 5.5 END"));
    // The totals are set by hand for two rates: a base of -2331 at 5.5 % gives -128.21 of VAT and
    // -25 at 20 % gives -5, so -2356 HT, -133.21 VAT and -2489.21 TTC.
    taux.exec(QStringLiteral("UPDATE FACTURES SET TotalHT = -2356, tva = -133.21, TotalTTC = "
                             "-2489.21 WHERE FACTURE = '00000012'"));
    taux.exec(QStringLiteral("INSERT INTO FACTURES_TVA VALUES ('00000012', 5.5, -2331, -128.21), "
                             "('00000012', 20, -25, -5)"));
    // The earlier invoice and the payment carry no lettrage, which gives the reminder something to
    // list.
    base.facture(QStringLiteral("00000009"), 7, QStringLiteral("2005-03-01 18:00:00"), -200, -211);
    base.paiement(7, 50, QStringLiteral("Chèque"), QStringLiteral("2005-03-02 00:00:00"));
    // The letterhead goes into the program folder, which is the folder EnTete::charger reads
    // below.
    QFile::copy(
        QStringLiteral(PLIXOR_FIXTURES "/boutique.wmf"),
        QDir(base.dossiers().programFolder()).filePath(QStringLiteral("feuille a entete.wmf")));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    BaseFactures base;
    remplir(base);
    QWidget fiche;
    Impression& apercu = ouvrirApercuFacture(base.contexte(), fiche, QStringLiteral("00000012"), 7);
    // Without a folder argument the preview simply stays open until it is closed.
    if (argc < 2)
        return application.exec();
    const QDir sortie(QString::fromLocal8Bit(argv[1]));
    const EnTete entete = EnTete::charger(base.dossiers().programFolder());
    // The PDF gets every page, drawn by the same imprimer call as the preview and with the
    // letterhead.
    ecrireDocumentPdf(sortie.filePath(QStringLiteral("facture.pdf")), [&](Surface& feuilles) {
        imprimer(feuilles, toutesLesPages, base.contexte().BaseDonnees, QStringLiteral("00000012"),
                 7, entete);
    });
    apercu.controles().numeropage->setCurrentIndex(1);
    apercu.numeropageClick(QStringLiteral("1"));
    // The delay gives the preview time to show its page before the whole primary screen is
    // captured; quitting then ends the second exec.
    QTimer::singleShot(800, &apercu, [&] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            sortie.filePath(QStringLiteral("apercu.png")));
        QApplication::quit();
    });
    return application.exec();
}
