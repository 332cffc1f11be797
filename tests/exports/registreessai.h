#pragma once

#include "core/contexteapplication.h"
#include "core/operations.h"
#include "core/tva.h"
#include "sqlessai.h"

// A December of the shop for the register: code FR1 sold to two clients on three tickets
// (the first one invoiced), FR2 once, a line without a code, an older line whose code
// could not be read, and an FR1 line of November, outside the period.
inline void venteRegistre(ContexteApplication& contexte, int client, const QDateTime& moment,
                          const QString& produit, const QString& code) {
    contexte.DateTicket = moment;
    ASSERT_TRUE(AjouterOperation(contexte, client, -15, QString(),
                                 produit + QLatin1Char(' ') + code +
                                     QStringLiteral("\r\n1,5 kg  x 10 €ht (€ht/ kg ) = 15 € ht"),
                                 tauxReduit, code)
                    .reussi());
}

inline QDateTime decembre(int jour, int heure) {
    return QDateTime(QDate(2026, 12, jour), QTime(heure, 0));
}

inline void remplirRegistre(ContexteApplication& contexte) {
    QSqlDatabase& base = contexte.BaseDonnees;
    executerSql(base, QStringLiteral("INSERT INTO CLIENTS (numero, nom) VALUES (1, 'Dupont; "
                                     "Jean'), (2, 'Le \"Bon\" Coin')"));
    venteRegistre(contexte, 1, decembre(1, 10), QStringLiteral("Entrecôte"), QStringLiteral("FR1"));
    venteRegistre(contexte, 1, decembre(1, 10), QStringLiteral("Steak"), QString());
    venteRegistre(contexte, 2, decembre(2, 11), QStringLiteral("Rôti"), QStringLiteral("FR1"));
    venteRegistre(contexte, 2, decembre(2, 11), QStringLiteral("Rôti"), QStringLiteral("FR2"));
    venteRegistre(contexte, 1, decembre(3, 9), QStringLiteral("Bavette"), QStringLiteral("FR1"));
    venteRegistre(contexte, 1, QDateTime(QDate(2026, 11, 30), QTime(9, 0)),
                  QStringLiteral("Bavette"), QStringLiteral("FR1"));
    executerSql(base, QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, "
                                     "libelle) VALUES (2, '2026-12-04 08:00:00', -15, 'Vieux nom "
                                     "FR1\r\n2 pièce  x 7,5 €ht (€ht/ pièce ) = 15 € ht')"));
    executerSql(base, QStringLiteral("UPDATE OPERATIONS SET facture = '00000012' WHERE "
                                     "date = '2026-12-01 10:00:00'"));
}
