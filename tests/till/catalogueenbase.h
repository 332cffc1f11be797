#pragma once

#include "core/contexteapplication.h"
#include "testfolders.h"

#include <QSqlQuery>
#include <QString>
#include <gtest/gtest.h>

// A fresh shop database in a temporary program folder, with plain SQL on its product
// catalogue for setting up and checking rows.
class CatalogueEnBase : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(contexte.ouvrirBaseDonnees(dossiers.baseDonnees()), QString());
    }
    void executer(const char* sql) {
        QSqlQuery requete(contexte.BaseDonnees);
        ASSERT_TRUE(requete.exec(QString::fromUtf8(sql))) << sql;
    }
    // The row as SQLite quotes it: texts in quotes, reals with their decimal point, NULL.
    QString ligne(int code) {
        QSqlQuery requete(contexte.BaseDonnees);
        requete.prepare(QStringLiteral(
            "SELECT quote(famille) || '|' || quote(libelle) || '|' || quote(prix) || '|' || "
            "quote(TauxTVA) || '|' || quote(mesure) FROM CONSOMMATIONS WHERE code = ?"));
        requete.addBindValue(code);
        return requete.exec() && requete.next() ? requete.value(0).toString()
                                                : QStringLiteral("(absent)");
    }

    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
};
