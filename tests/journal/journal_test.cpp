/*
 * Tests the tamper-evident journal end to end through the program's own writers. Each write adds
 * one chained entry, and changes made directly in SQL are found and named. A write whose entry is
 * refused is not kept, and a pre-journal shop is sealed by its opening entry. The head file
 * rejects torn writes, and lines of arbitrary text verify. Boutique gives each case its own
 * folders and database. activite() drives a full day of writes, and verifier() checks the chain
 * together with the head file kept in the program folder.
 */
#include "accounts/ajoutpaiement.h"
#include "accounts/annulationfacture.h"
#include "accounts/facturertickets.h"
#include "accounts/lettrage.h"
#include "core/contexteapplication.h"
#include "core/operations.h"
#include "core/shopdatabase.h"
#include "core/tetejournal.h"
#include "journal/verificationjournal.h"
#include "sqlessai.h"
#include "testfolders.h"
#include "till/ticket.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every sale shares this ticket moment, so invoicing that one moment gathers them all.
const QDateTime ticket = QDateTime(QDate(2026, 12, 11), QTime(10, 15, 0));
const QString libelle = QStringLiteral("Steak FR1\r\n1 kg  x 10 €ht (€ht/ kg ) = 10 € ht");

// AjouterOperation takes the ticket time from the context, so it is set before each sale, always
// for customer 1.
Resultat<void> vendre(ContexteApplication& contexte, double prix, TauxTVA taux = tauxReduit) {
    contexte.DateTicket = ticket;
    return AjouterOperation(contexte, 1, prix, QString(), libelle, taux);
}

// A day of the shop through the program's own writers: three lines at two rates, one
// cancelled, the ticket invoiced, the invoice cancelled by a credit note, a payment
// matched with the invoice.
void activite(ContexteApplication& contexte) {
    QSqlDatabase& base = contexte.BaseDonnees;
    ASSERT_TRUE(vendre(contexte, -10).reussi());
    ASSERT_TRUE(vendre(contexte, -4.5, *TauxTVA::depuisPourcent(20)).reussi());
    ASSERT_TRUE(vendre(contexte, -3).reussi());
    // The first line is cancelled before invoicing, so the invoice covers the two lines left.
    ASSERT_EQ(supprimerOperation(base, contexte.LignesAjoutees.first()), Suppression::faite);
    const auto facture = facturerTickets(base, 1, QList<QDateTime>{ticket}, ticket);
    ASSERT_TRUE(facture.reussi()) << facture.erreur.toStdString();
    // The credit note is dated one minute after the ticket.
    ASSERT_TRUE(annulerFacture(base, facture.valeur.numero, ticket.addSecs(60)).reussi());
    // The date and amount are given as typed text, with a comma as the decimal mark.
    const auto paiement = ajouterPaiement(base, 1, QStringLiteral("12/12/2026"),
                                          QStringLiteral("15,23"), QStringLiteral("CB"));
    ASSERT_TRUE(paiement.reussi());
    ASSERT_TRUE(lettrer(base, {facture.valeur.numero}, {paiement.valeur}).reussi());
}

// A fresh program folder, settings folder and database.
struct Boutique {
    Boutique() { EXPECT_EQ(contexte.ouvrirBaseDonnees(chemin()), QString()); }

    QString chemin() const { return dossiers.baseDonnees(); }
    RapportJournal verifier() {
        return verifierEtRetenir(contexte.BaseDonnees, contexte.fichierTeteJournal());
    }

    // Members are built in declaration order, so dossiers exists before contexte reads its program
    // folder.
    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
};

class JournalTest : public testing::Test {
protected:
    QSqlDatabase& base() { return boutique.contexte.BaseDonnees; }
    qint64 compter(const QString& sql) { return valeurSql(base(), sql, {}).toLongLong(); }
    Resultat<void> vendre(double prix) { return ::vendre(boutique.contexte, prix); }
    RapportJournal verifier() { return boutique.verifier(); }

    Boutique boutique;
    // This refers into boutique, which is declared above and so is already built.
    ContexteApplication& contexte = boutique.contexte;
};

TEST_F(JournalTest, EachWriteAddsOneChainedEntryAndTheJournalChecksSound) {
    ASSERT_NO_FATAL_FAILURE(activite(contexte));
    QStringList genres;
    QSqlQuery requete(base());
    requete.exec(QStringLiteral("SELECT evenement FROM JOURNAL ORDER BY sequence"));
    while (requete.next())
        genres.append(requete.value(0).toString());
    // The opening entry comes first, then one entry per write made by activite(), which gives nine
    // in all.
    EXPECT_EQ(genres.join(QLatin1Char(' ')),
              QStringLiteral("ouverture vente vente vente annulation facture avoir paiement "
                             "lettrage"));
    const RapportJournal rapport = verifier();
    EXPECT_TRUE(rapport.integre) << rapport.message.toStdString();
    EXPECT_EQ(rapport.message, QStringLiteral("Journal intègre"));
    EXPECT_EQ(rapport.derniere.sequence, 9);
    // The head file records the same last sequence as the chain.
    EXPECT_EQ(lireTete(contexte.fichierTeteJournal())->sequence, 9);
}

// Each change made behind the program's back, and the words that name it.
TEST(Journal, ChangesBehindTheProgramsBackAreFoundAndNamed) {
    // Some changes appear twice, to check two separate parts of the same message.
    const struct {
        const char* changement;
        const char* attendu;
    } cas[] = {
        {"UPDATE OPERATIONS SET prix = prix - 0.001 WHERE id = 1", "OPERATIONS, ligne 1"},
        {"UPDATE OPERATIONS SET prix = prix - 0.001 WHERE id = 1", "prix : -10.0 au journal"},
        {"DELETE FROM OPERATIONS WHERE id = 2", "a disparu de la table"},
        {"UPDATE FACTURES SET TotalTTC = TotalTTC + 1", "FACTURES, ligne 00000001"},
        {"UPDATE FACTURES SET lettrage = NULL", "lettrage : \"0000000\" au journal"},
        {"UPDATE PAIEMENTS SET montant = 15.24", "PAIEMENTS, ligne 1"},
        {"INSERT INTO OPERATIONS (numeroreservation, prix) VALUES (1, -5)",
         "n'a pas d'entrée au journal"},
        {"UPDATE JOURNAL SET donnees = replace(donnees, 'prix=-10.0', 'prix=-1.0') "
         "WHERE sequence = 2",
         "Entrée n° 2 : son empreinte ne correspond plus"},
        {"DELETE FROM JOURNAL WHERE sequence = 3", "Entrée n° 3 manquante"},
        {"DELETE FROM JOURNAL WHERE sequence = 9", "ce poste a vu l'entrée n° 9"},
        {"UPDATE JOURNAL SET cle = '7' WHERE sequence = 2", "Entrée n° 2"},
    };
    // Each case damages its shop, so each one starts from a fresh Boutique and a full day of
    // activity.
    for (const auto& [changement, attendu] : cas) {
        Boutique cible;
        ASSERT_NO_FATAL_FAILURE(activite(cible.contexte));
        executerSql(cible.contexte.BaseDonnees, QString::fromUtf8(changement), {});
        const RapportJournal rapport = cible.verifier();
        EXPECT_FALSE(rapport.integre) << changement;
        EXPECT_TRUE(rapport.message.contains(QString::fromUtf8(attendu)))
            << changement << " → " << rapport.message.toStdString();
    }
}

// A journal entry refused by the engine: the change it records is refused with it.
TEST_F(JournalTest, AChangeWhoseEntryCannotBeWrittenIsNotKept) {
    ASSERT_TRUE(vendre(-10).reussi());
    // The trigger makes every insert into JOURNAL abort, so every writer below must fail.
    executerSql(base(),
                QStringLiteral("CREATE TRIGGER refus BEFORE INSERT ON JOURNAL "
                               "BEGIN SELECT RAISE(ABORT, 'journal refusé'); END"),
                {});
    const Resultat<void> ligne = vendre(-4);
    EXPECT_FALSE(ligne.reussi());
    EXPECT_TRUE(ligne.erreur.contains(QStringLiteral("journal"))) << ligne.erreur.toStdString();
    // The refused sale is not added to the lines kept by the context.
    EXPECT_EQ(contexte.LignesAjoutees.size(), 1);
    // Cancelling the sale from before the trigger also needs an entry, so it fails and the line
    // stays.
    EXPECT_EQ(supprimerOperation(base(), contexte.LignesAjoutees.first()), Suppression::echec);
    EXPECT_FALSE(facturerTickets(base(), 1, QList<QDateTime>{ticket}, ticket).reussi());
    EXPECT_FALSE(ajouterPaiement(base(), 1, QStringLiteral("12/12/2026"), QStringLiteral("5"),
                                 QStringLiteral("CB"))
                     .reussi());
    // The counts show that each table is unchanged: the refused writes left no row and no invoice
    // number.
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM OPERATIONS")), 1);
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE facture IS NULL")), 1);
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM FACTURES")), 0);
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM PAIEMENTS")), 0);
    executerSql(base(), QStringLiteral("DROP TRIGGER refus"), {});
    // Once the trigger is dropped the journal still verifies, so the failed writes left nothing
    // half done.
    EXPECT_TRUE(verifier().integre);
}

// A shop from before the journal: its rows are sealed by the opening entry, then stamped by
// invoices and matchings made since, and a sealed row changed afterwards shows.
TEST_F(JournalTest, AnUpgradedShopSealsItsPastAndChecksSound) {
    // These rows are inserted without entries, as a shop from before the journal would hold them.
    for (int i = 0; i < 3; ++i)
        executerSql(base(),
                    QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, "
                                   "paiement, libelle) VALUES (1, '2025-03-15 10:23:45', ?, "
                                   "'   ', ?)"),
                    {-10.5 - i, libelle});
    executerSql(base(),
                QStringLiteral("INSERT INTO PAIEMENTS (numeroreservation, montant, type, date) "
                               "VALUES (1, 33.15, 'CB', '2025-03-16 00:00:00')"),
                {});
    // With the JOURNAL table dropped and the version set to 4, the reopening recreates the journal
    // and writes the opening entry.
    executerSql(base(), QStringLiteral("DROP TABLE JOURNAL"), {});
    executerSql(base(), QStringLiteral("PRAGMA user_version = 4"), {});
    ASSERT_EQ(contexte.ouvrirBaseDonnees(boutique.chemin()), QString());
    // The opening entry sums OPERATIONS. The three prices -10.5, -11.5 and -12.5 give nombre=3 and
    // centimes=-3450.
    EXPECT_EQ(valeurSql(base(), QStringLiteral("SELECT donnees FROM JOURNAL"), {})
                  .toString()
                  .section(QLatin1Char('\n'), 0, 0)
                  .left(40),
              QStringLiteral("OPERATIONS nombre=3 centimes=-3450 derni"));
    EXPECT_TRUE(verifier().integre) << verifier().message.toStdString();

    const auto facture =
        facturerTickets(base(), 1, QStringList{QStringLiteral("2025-03-15 10:23:45")}, ticket);
    ASSERT_TRUE(facture.reussi());
    ASSERT_TRUE(lettrer(base(), {facture.valeur.numero}, {1}).reussi());
    ASSERT_TRUE(vendre(-2).reussi());
    ASSERT_EQ(supprimerOperation(base(), 2), Suppression::ligneFacturee);
    const RapportJournal sain = verifier();
    EXPECT_TRUE(sain.integre) << sain.message.toStdString();

    // Changing a sealed row is reported against the group of pre-journal rows, not against a
    // line's own entry.
    executerSql(base(), QStringLiteral("UPDATE OPERATIONS SET libelle = 'x' WHERE id = 2"), {});
    const RapportJournal change = verifier();
    EXPECT_FALSE(change.integre);
    EXPECT_TRUE(
        change.message.contains(QStringLiteral("OPERATIONS : les lignes d'avant le journal")))
        << change.message.toStdString();
}

} // namespace

// The head is rewritten in place; a head written before its check was added still reads,
// and one torn between two writes reads as no head rather than as a changed chain.
TEST(TeteJournal, ReadsWhatWasWrittenAndNotATornHead) {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("journal.tete"));
    const QString a(64, QLatin1Char('a'));
    const QString b(64, QLatin1Char('b'));
    // A long sequence followed by a short one checks that rewriting the head in place leaves
    // nothing of the longer write.
    ASSERT_TRUE(ecrireTete(fichier, {123456, a}));
    ASSERT_TRUE(ecrireTete(fichier, {7, b}));
    EXPECT_EQ(lireTete(fichier)->sequence, 7);
    EXPECT_EQ(lireTete(fichier)->empreinte, b);
    // The head file keeps group write permission.
    EXPECT_EQ(QFileInfo(fichier).permissions() & QFileDevice::WriteGroup, QFileDevice::WriteGroup);
    const auto ecrire = [&fichier](const QByteArray& texte) {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texte);
    };
    // A head in the plain "sequence hash" form, without a check, still reads.
    ecrire("9 " + a.toLatin1() + "\n");
    EXPECT_EQ(lireTete(fichier)->sequence, 9);
    QFile lu(fichier);
    // The reader is opened after this write, so it reads the head of sequence 8.
    ASSERT_TRUE(ecrireTete(fichier, {8, a}));
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    QByteArray dechire = lu.readAll();
    // Only the leading padded sequence is replaced with 7, and the rest stays from the write of 8.
    // The check no longer fits, and the head reads as absent rather than as a different chain.
    dechire.replace(0, 21, QByteArray("                   7 "));
    ecrire(dechire);
    EXPECT_FALSE(lireTete(fichier).has_value());
}

// A line whose text holds quotes, control characters and accents checks sound, and a
// change of one accent in it is found.
TEST_F(JournalTest, ALineOfAnyTextChecksSoundAndItsChangeIsFound) {
    contexte.DateTicket = ticket;
    // The text holds a quote, a backslash, control characters, the euro sign and CRLF, all of
    // which must survive the canonical text.
    const QString texte = QStringLiteral("Côte \"1er\" \\ choix\x01\x7f €\r\n1 kg");
    ASSERT_TRUE(AjouterOperation(contexte, 1, -12.3, QString(), texte, tauxReduit).reussi());
    const RapportJournal sain = verifier();
    EXPECT_TRUE(sain.integre) << sain.message.toStdString();
    // Only the accented letter is replaced, so a one-character change must be found and named by
    // its column.
    executerSql(base(),
                QStringLiteral("UPDATE OPERATIONS SET libelle = replace(libelle, 'ô', 'o')"), {});
    const RapportJournal change = verifier();
    EXPECT_FALSE(change.integre);
    EXPECT_TRUE(change.message.contains(QStringLiteral("libelle"))) << change.message.toStdString();
}
