/*
 * Fixture for the tests of the main window's account handlers, on a fresh program folder and
 * database. It writes rows straight into CLIENTS, OPERATIONS and FACTURES through SQL, then drives
 * the window. A click goes through `cliquer` or `cocher`. Choosing a row and showing a client go
 * through the list and `RafraichirListeClients`. The print preview is read through `apercu`. The
 * members must stay in their order, because each one is built from the one declared before it.
 */
#pragma once

#include "accounts/comptesclients.h"
#include "controles.h"
#include "controls/xpcmdbutton.h"
#include "core/shopdatabase.h"
#include "listecompte.h"
#include "printing/impression.h"
#include "sqlessai.h"
#include "testfolders.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

// The main window on a fresh program folder and database, for the tests of its account
// handlers: rows put in through plain SQL, clicks through real mouse events.
class FenetreComptesTest : public testing::Test {
protected:
    void SetUp() override {
        fenetre.Load();
        fenetre.show();
    }

    static QString s(const char* utf8) { return QString::fromUtf8(utf8); }
    // A null QVariant of string type, bound as SQL NULL. It is the default for `facture` and
    // `lettrage`, so a row starts open and without lettrage.
    static QVariant nul() { return QVariant(QMetaType(QMetaType::QString)); }

    void executer(const QString& sql, const QVariantList& valeurs = {}) {
        executerSql(contexte.BaseDonnees, sql, valeurs);
    }
    QVariant valeur(const QString& sql, const QVariantList& valeurs = {}) {
        return valeurSql(contexte.BaseDonnees, sql, valeurs);
    }
    // Sends no bound values, so the query must carry its own.
    qint64 compter(const QString& sql) { return valeur(sql).toLongLong(); }

    void client(int numero, const char* nom) {
        executer(QStringLiteral("INSERT INTO CLIENTS (numero, nom) VALUES (?, ?)"),
                 {numero, s(nom)});
    }
    // The label repeats the negated price. For a price of -10 it reads "… x 10 €ht = 10 € ht".
    void vente(int numero, const char* date, double prix, const QVariant& facture = nul()) {
        executer(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, libelle, "
                                "facture) VALUES (?, ?, ?, ?, ?)"),
                 {numero, QString::fromLatin1(date), prix,
                  QStringLiteral("Steak FR1\r\n1 kg  x %1 €ht = %1 € ht").arg(-prix), facture});
    }
    // Splits the TTC at 5.5 %: a TTC of 211 stores 200 excluding VAT and 11 of VAT. The date is
    // the same for every such invoice.
    void facture(const char* numero, int client, double ttc, const QVariant& lettrage = nul()) {
        executer(
            QStringLiteral("INSERT INTO FACTURES (FACTURE, numeroreservation, date, TotalHT, "
                           "TotalTTC, tva, lettrage) VALUES (?, ?, '2005-03-16 10:00:00', "
                           "?, ?, ?, ?)"),
            {QString::fromLatin1(numero), client, ttc / 1.055, ttc, ttc - ttc / 1.055, lettrage});
    }
    // Shows client `numero`, as a click on its row does.
    void montrer(int numero) { fenetre.RafraichirListeClients(numero); }

    template <class T = QWidget> T* w(const char* nom) { return controle<T>(fenetre, nom); }
    ListeCompte liste(const char* nom) { return listeCompte(fenetre, nom); }
    QString texte(const char* nom) { return w<QLabel>(nom)->text(); }
    // Sends a real mouse click to the button.
    void cliquer(const char* nom) { QTest::mouseClick(w<xpcmdbutton>(nom), Qt::LeftButton); }
    QStringList lignes(const char* nom) {
        QStringList textes;
        for (int i = 0; i < liste(nom)->count(); ++i)
            textes.append(liste(nom)->item(i)->text());
        return textes;
    }
    void choisir(const char* nom, int ligne) { liste(nom)->setCurrentRow(ligne); }
    // Ticks or unticks a row of a check-box list by a click on its box.
    void cocher(const char* nom, int ligne) {
        ListeCompte l = liste(nom);
        // Brings the list's tabs to the front so that the list is shown and its row rectangles can
        // be clicked.
        w<QTabWidget>("SSTab1")->setCurrentIndex(2);
        w<QTabWidget>("SSTab3")->setCurrentIndex(1);
        const QRect zone = l->visualItemRect(l->item(ligne));
        // Aims at the centre of a square as high as the row, placed at the row's left end.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          QPoint(zone.left() + zone.height() / 2, zone.center().y()));
    }
    // findChild looks only among the window's direct children, and returns null if no preview
    // named "Impression" is there.
    Impression* apercu() {
        return fenetre.findChild<Impression*>(QStringLiteral("Impression"),
                                              Qt::FindDirectChildrenOnly);
    }
    // Reads the page labels from the preview's page combo box.
    QStringList pagesApercu() {
        QStringList pages;
        const QComboBox* numeropage = apercu()->controles().numeropage;
        for (int i = 0; i < numeropage->count(); ++i)
            pages.append(numeropage->itemText(i));
        return pages;
    }

    // Declared first so that it is built first: `contexte` is built from its program folder, and
    // `fenetre` is built from `contexte`.
    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
    ComptesClients fenetre{contexte};
};
