/*
 * Builds a shop database in fresh test folders and drives the program's own invoicing code on it.
 * The constructor opens the database through a ContexteApplication rooted in the test program
 * folder. Helpers then insert clients, billing fields and sale lines with SQL, invoice a ticket
 * through facturerTickets, cancel an invoice through annulerFacture, and write the shop's legal
 * settings. Tests call client and vendre before facturer, because facturer looks up operations by
 * the client and ticket text.
 */
#include "facturesessai.h"

#include "accounts/annulationfacture.h"
#include "accounts/facturertickets.h"
#include "core/parametreini.h"
#include "sqlessai.h"

#include <gtest/gtest.h>

// m_contexte is built from m_dossiers, which works because m_dossiers is declared first and so is
// initialised first.
FacturesEssai::FacturesEssai()
    : m_contexte(std::make_unique<ContexteApplication>(m_dossiers.programme())) {
    m_contexte->FichierParametres = QStringLiteral("plixor_boucherie.ini");
    const QString erreur = m_contexte->ouvrirBaseDonnees(m_dossiers.baseDonnees());
    // EXPECT rather than ASSERT: a failed open is reported, and the test goes on with a context
    // whose database did not open.
    EXPECT_TRUE(erreur.isEmpty()) << erreur.toStdString();
}

void FacturesEssai::client(int numero, const QString& nom, const QString& adresse) {
    executerSql(m_contexte->BaseDonnees,
                QStringLiteral("INSERT INTO CLIENTS (numero, nom, adresse) VALUES (?, ?, ?)"),
                {numero, nom, adresse});
}

void FacturesEssai::facturation(int numero, const QString& siren, const QString& tva,
                                const QString& livraison) {
    // IF NOT EXISTS lets several clients be given billing fields; only the first call creates the
    // table.
    executerSql(m_contexte->BaseDonnees,
                QStringLiteral("CREATE TABLE IF NOT EXISTS CLIENTS_FACTURATION (numero INTEGER "
                               "PRIMARY KEY, siren TEXT, tvaintracom TEXT, livraison TEXT)"));
    executerSql(m_contexte->BaseDonnees,
                QStringLiteral("INSERT INTO CLIENTS_FACTURATION VALUES (?, ?, ?, ?)"),
                {numero, siren, tva, livraison});
}

void FacturesEssai::vendre(int client, const QString& ticket, const QString& libelle, double prix,
                           double taux) {
    // prix is stored negated, as the till stores what the client owes: 38.85 becomes -38.85. Every
    // line is paid by card with the fixed code 'CB '.
    executerSql(m_contexte->BaseDonnees,
                QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, paiement, "
                               "libelle, tauxtva) VALUES (?, ?, ?, 'CB ', ?, ?)"),
                {client, ticket, -prix, libelle, taux});
}

QString FacturesEssai::facturer(int client, const QString& ticket) {
    // The invoice date is parsed back from the ticket text, so the ticket must follow "yyyy-MM-dd
    // HH:mm:ss"; any other form gives an invalid QDateTime.
    const auto facture =
        facturerTickets(m_contexte->BaseDonnees, client, QStringList{ticket},
                        QDateTime::fromString(ticket, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    EXPECT_TRUE(facture.reussi()) << facture.erreur.toStdString();
    // On failure the number of a default-built invoice is returned, after the failed expectation
    // is recorded.
    return facture.valeur.numero;
}

QString FacturesEssai::annuler(int client, const QString& numero) {
    // The cancelling lines are stored under a ticket whose text is this fixed moment. Invoicing
    // that text, formatted as facturer parses it, yields the credit note.
    const QDateTime moment(QDate(2026, 3, 20), QTime(9, 0));
    const auto annulation = annulerFacture(m_contexte->BaseDonnees, numero, moment);
    EXPECT_TRUE(annulation.reussi()) << annulation.erreur.toStdString();
    return facturer(client, moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void FacturesEssai::boutique() {
    // Keys and values are decoded as UTF-8 because some contain accented letters. Every value is
    // written into the "boutique" group with Ecrire.
    const std::pair<const char*, const char*> reglages[] = {
        {"raison sociale", "Boucherie Martin SARL"},
        {"adresse", "3 place du Marché"},
        {"code postal", "69002"},
        {"ville", "Lyon"},
        {"siret", "732 829 320 00074"},
        {"tva intracommunautaire", "FR44732829320"},
        {"forme juridique", "SARL"},
        {"capital", "8000"},
        {"rcs", "RCS Lyon 732 829 320"},
        {"conditions de paiement", "Paiement à 30 jours fin de mois"},
    };
    for (const auto& [cle, valeur] : reglages)
        m_contexte->parametre(QStringLiteral("boutique"), QString::fromUtf8(cle),
                              QString::fromUtf8(valeur), Ecrire);
}
