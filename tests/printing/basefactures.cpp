/*
 * Builds a scratch shop database for the invoice tests. The constructor opens a fresh database in
 * its test folders through ContexteApplication. Each helper inserts one row, with bound values,
 * into CLIENTS, OPERATIONS, FACTURES or PAIEMENTS. factureDeLignes writes the sale lines of an
 * invoice in one transaction and then its FACTURES row.
 */
#include "basefactures.h"

#include "sqlessai.h"

#include <gtest/gtest.h>

BaseFactures::BaseFactures()
    : m_contexte(std::make_unique<ContexteApplication>(m_dossiers.programme())) {
    const QString erreur = m_contexte->ouvrirBaseDonnees(m_dossiers.baseDonnees());
    EXPECT_TRUE(erreur.isEmpty()) << erreur.toStdString();
}

void BaseFactures::executer(const QString& sql, const QVariantList& valeurs) {
    executerSql(m_contexte->BaseDonnees, sql, valeurs);
}

void BaseFactures::client(int numero, const QString& nom, const QString& adresse) {
    executer(QStringLiteral("INSERT INTO CLIENTS (numero, nom, adresse) VALUES (?, ?, ?)"),
             {numero, nom, adresse});
}

void BaseFactures::ligne(int client, const QString& date, const QString& libelle,
                         const QString& facture) {
    // Every line has price -1 and payment 'CB ', whatever its text says.
    executer(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, paiement, "
                            "libelle, facture) VALUES (?, ?, -1, 'CB ', ?, ?)"),
             {client, date, libelle, facture});
}

void BaseFactures::facture(const QString& numero, int client, const QString& date, double totalHt,
                           double totalTtc, const QVariant& lettrage) {
    // The VAT is derived: -40.99 TTC and -38.85 HT give -2.14.
    executer(QStringLiteral("INSERT INTO FACTURES (FACTURE, numeroreservation, date, TotalHT, "
                            "TotalTTC, tva, lettrage) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {numero, client, date, totalHt, totalTtc, totalTtc - totalHt, lettrage});
}

void BaseFactures::paiement(int client, double montant, const QString& type, const QString& date,
                            const QVariant& lettrage) {
    executer(QStringLiteral("INSERT INTO PAIEMENTS (numeroreservation, montant, type, date, "
                            "lettrage) VALUES (?, ?, ?, ?, ?)"),
             {client, montant, type, date, lettrage});
}

void BaseFactures::factureDeLignes(const QString& numero, int client, int lignes, int parTicket) {
    const QDateTime debut(QDate(2005, 3, 15), QTime(10, 23, 45));
    m_contexte->BaseDonnees.transaction();
    for (int i = 0; i < lignes; ++i) {
        // Line i falls i / parTicket days after the start: 60 lines at 25 per ticket fill 15, 16
        // and 17 March with 25, 25 and 10 lines.
        const QDateTime date = debut.addDays(i / parTicket);
        ligne(client, date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
              ligneDeVente(QStringLiteral("Produit %1 FR123").arg(i + 1)), numero);
    }
    m_contexte->BaseDonnees.commit();
    // The totals are one sale line's amounts times the count; for example, 60 lines give -2331 HT
    // and -2459.4 TTC.
    facture(numero, client, QStringLiteral("2005-04-02 18:00:00"), -38.85 * lignes,
            -40.99 * lignes);
}

QString ligneDeVente(const QString& produit) {
    return produit + QStringLiteral("\r\n1,5kg x 25,90(€ht/kg) = 38,85 € ht");
}
