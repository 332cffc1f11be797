#include "operations.h"

#include "shopdatabase.h"

#include <QSqlError>
#include <QSqlQuery>

QString codePaiementStocke(const QString& codePaiement) {
    return (codePaiement + QStringLiteral("   ")).left(3);
}

bool AjouterOperation(ContexteApplication& contexte, int numeroClient, double montant,
                      const QString& codePaiement, const QString& libelle, QString* erreur) {
    if (!contexte.BaseDonnees.isOpen()) {
        if (erreur)
            *erreur = QStringLiteral("La base de données n'est pas ouverte.");
        return false;
    }
    QSqlQuery requete(contexte.BaseDonnees);
    requete.prepare(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, "
                                   "paiement, libelle) VALUES (?, ?, ?, ?, ?)"));
    requete.addBindValue(numeroClient);
    requete.addBindValue(texteDateBase(contexte.DateTicket));
    requete.addBindValue(montant);
    requete.addBindValue(codePaiementStocke(codePaiement));
    requete.addBindValue(libelle);
    if (!contexte.BaseDonnees.isOpen() || !requete.exec()) {
        if (erreur)
            *erreur = contexte.BaseDonnees.isOpen()
                          ? requete.lastError().text()
                          : QStringLiteral("La base de données n'est pas ouverte.");
        return false;
    }
    contexte.LignesAjoutees =
        requete.lastInsertId().toString() + QLatin1Char('|') + contexte.LignesAjoutees;
    requete.finish();
    return true;
}
