/*
 * Fixture for the till tests. Each test opens the program's default database file in a temporary
 * program folder and adds four products: two Bœuf at 5.5 % and 19.6 %, one Bœuf with no rate, and
 * one Agneau. ouvrir creates the till once and reopens it for client 12, DUPONT. The helpers find
 * the till's children by object name to click product, keypad and editor buttons, and read the
 * display and the labels stored in OPERATIONS.
 */
#pragma once

#include "controls/boutoneclaire.h"
#include "controls/xpcmdbutton.h"
#include "core/contexteapplication.h"
#include "testfolders.h"
#include "till/bar.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The till on a fresh database holding four products, and the gestures of its tests.
inline QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class BarTest : public testing::Test {
protected:
    void SetUp() override {
        // An empty string from ouvrirBaseDonnees means the base opened.
        ASSERT_EQ(contexte.ouvrirBaseDonnees(dossiers.programme().defaultDatabasePath()),
                  QString());
        contexte.FichierParametres = QStringLiteral("plixor_boucherie.ini");
        produit(7, "Bœuf", "Entrecôte", 25.9, 5.5, "kg");
        produit(8, "Bœuf", "Côte de boeuf", 19.6, 19.6, "kg");
        // A null rate: the till sells this product at the shop's default.
        produit(9, "Bœuf", "Sans TVA", 10, QVariant(), "piece");
        produit(20, "Agneau", "Gigot", 21, 5.5, "kg");
    }
    void produit(int code, const char* famille, const char* libelle, QVariant prix, QVariant taux,
                 const char* mesure) {
        QSqlQuery requete(contexte.BaseDonnees);
        // Values go in CONSOMMATIONS column order: code, famille, libelle, prix, TauxTVA, mesure.
        requete.prepare(QStringLiteral("INSERT INTO CONSOMMATIONS VALUES (?, ?, ?, ?, ?, ?)"));
        for (const QVariant& v : {QVariant(code), QVariant(s(famille)), QVariant(s(libelle)), prix,
                                  taux, QVariant(s(mesure))})
            requete.addBindValue(v);
        ASSERT_TRUE(requete.exec());
    }
    BAR& ouvrir(const QString& famille = s("Bœuf")) {
        // The till is built once per test, so a second ouvrir reopens the same window with its
        // state.
        if (!caisse)
            caisse = std::make_unique<BAR>(contexte);
        // LignesAjoutees is emptied so each opening starts its own list of lines.
        contexte.LignesAjoutees.clear();
        caisse->OuvrirCaisse();
        caisse->definirClient(12, QStringLiteral("DUPONT"));
        caisse->show();
        caisse->activateWindow();
        // An empty family leaves the till on the family it picks itself.
        if (!famille.isEmpty())
            caisse->RafraichirBoutons(famille);
        return *caisse;
    }
    // findChild gives null when no child has that name.
    template <class T> T* controle(const QString& nom) { return caisse->findChild<T*>(nom); }
    BoutonEclaire* produitNumero(int i) {
        return controle<BoutonEclaire>(QStringLiteral("Consommation(%1)").arg(i));
    }
    void presser(int i) { QTest::mouseClick(produitNumero(i), Qt::LeftButton); }
    void touche(int i) {
        QTest::mouseClick(controle<xpcmdbutton>(QStringLiteral("calc(%1)").arg(i)), Qt::LeftButton);
    }
    void taper(const QString& texte) {
        auto* afficheur = controle<QLineEdit>(QStringLiteral("afficheur"));
        afficheur->setFocus();
        QTest::keyClicks(afficheur, texte);
    }
    QString afficheur() { return controle<QLineEdit>(QStringLiteral("afficheur"))->text(); }
    QVariant valeur(const QString& sql) {
        QSqlQuery requete(contexte.BaseDonnees);
        // A failed query or one with no row gives a null QVariant.
        return requete.exec(sql) && requete.next() ? requete.value(0) : QVariant();
    }
    QStringList libelles() {
        QStringList resultat;
        QSqlQuery requete(contexte.BaseDonnees);
        requete.exec(QStringLiteral("SELECT libelle FROM OPERATIONS ORDER BY id"));
        while (requete.next())
            resultat.append(requete.value(0).toString());
        return resultat;
    }

    // Once the product editor is open, checks the till is disabled and presses `bouton`.
    void dansEditeur(const char* bouton, std::function<void()> geste) {
        // The timer polls every 10 ms and dies with this call. It starts before geste, and geste
        // must not return before a tick has found the editor, or nothing gets pressed.
        QTimer attente;
        attente.setInterval(10);
        QObject::connect(&attente, &QTimer::timeout, [&] {
            for (QWidget* fenetre : QApplication::topLevelWidgets()) {
                if (fenetre->objectName() != QStringLiteral("Changerconsommations") ||
                    !fenetre->isVisible())
                    continue;
                // The timer stops first, so a later tick cannot press the button a second time.
                attente.stop();
                tillDisabledWhileEditing = !caisse->isEnabled();
                codeEdite = fenetre->findChild<QLabel*>(QStringLiteral("reservation"))->text();
                QTest::mouseClick(fenetre->findChild<xpcmdbutton*>(QLatin1String(bouton)),
                                  Qt::LeftButton);
                return;
            }
        });
        attente.start();
        geste();
    }

    // dossiers is declared before contexte, which is built from its programme location.
    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
    std::unique_ptr<BAR> caisse;
    bool tillDisabledWhileEditing = false;
    QString codeEdite;
};
