/*
 * Tells whether the open database holds no clients and no products.
 */
#include "accounts/boutiqueneuve.h"

#include <QSqlQuery>

bool boutiqueNeuve(QSqlDatabase& base) {
    if (!base.isOpen())
        return false;
    QSqlQuery requete(base);
    // A query that fails or returns no row gives false.
    return requete.exec(QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM CLIENTS) AND NOT "
                                       "EXISTS (SELECT 1 FROM CONSOMMATIONS)")) &&
           requete.next() && requete.value(0).toBool();
}
