#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

// Rows put in and values read back through plain SQL, for the tests' own set-up and checks.

// Runs `sql` with `valeurs` bound in order; the test fails when it does not run.
inline void executerSql(const QSqlDatabase& base, const QString& sql,
                        const QVariantList& valeurs = {}) {
    QSqlQuery requete(base);
    // PostgreSQL prepares no schema statement.
    if (valeurs.isEmpty()) {
        ASSERT_TRUE(requete.exec(sql))
            << sql.toStdString() << " : " << requete.lastError().text().toStdString();
        return;
    }
    ASSERT_TRUE(requete.prepare(sql))
        << sql.toStdString() << " : " << requete.lastError().text().toStdString();
    for (const QVariant& valeur : valeurs)
        requete.addBindValue(valeur);
    ASSERT_TRUE(requete.exec()) << sql.toStdString() << " : "
                                << requete.lastError().text().toStdString();
}

// The first column of the first row, null when there is none.
inline QVariant valeurSql(const QSqlDatabase& base, const QString& sql,
                          const QVariantList& valeurs = {}) {
    QSqlQuery requete(base);
    requete.prepare(sql);
    for (const QVariant& valeur : valeurs)
        requete.addBindValue(valeur);
    return requete.exec() && requete.next() ? requete.value(0) : QVariant();
}
