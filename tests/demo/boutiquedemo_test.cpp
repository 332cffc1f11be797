/*
 * Tests the demo-shop generator by running genererBoutiqueDemo once for the whole suite in
 * temporary folders, then opening the database it wrote through a read-only SQLite connection
 * named "lecture". Each test queries that database through lignes and nombre and compares the rows
 * with the BilanDemo summary the generator returned. SetUp runs before every test and stops it
 * when generation failed or the connection did not open. TearDownTestSuite releases the connection
 * before the folders that hold the file. The last test runs the generator a second time in the
 * same folder.
 */
#include "boutiquedemo.h"

#include "core/demarrage.h"
#include "core/montant.h"
#include "core/parametreini.h"
#include "core/shopdatabase.h"
#include "core/totauxtva.h"
#include "testfolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

namespace {

// A Saturday, so that the last day has tickets.
const QDate dernierJour(2024, 6, 29);

// One demo shop for the whole suite: a year takes a few seconds to write.
class BoutiqueDemo : public ::testing::Test {
protected:
    // The folders must exist before generation writes into them, and the write-ahead-log check
    // comes before this suite opens its own connection, so any "-wal" file seen can only be left
    // by the generator.
    static void SetUpTestSuite() {
        s_dossiers = std::make_unique<TestFolders>();
        ReglagesDemo reglages;
        reglages.dernierJour = dernierJour;
        s_resultat = std::make_unique<Resultat<BilanDemo>>(
            genererBoutiqueDemo(s_dossiers->programme(), s_dossiers->windowsFolder(), reglages));
        s_journalLaisse =
            QFile::exists(s_dossiers->programme().defaultDatabasePath() + QStringLiteral("-wal"));
        s_base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lecture"));
        s_base.setDatabaseName(s_dossiers->programme().defaultDatabasePath());
        // Read-only, so no test can alter the data the others check or the bytes
        // NeverReplacesADatabase hashes.
        s_base.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // The result of open is not checked here; SetUp asserts isOpen for each test instead.
        s_base.open();
    }

    // The handle is reset to an empty QSqlDatabase before removeDatabase, because Qt warns that a
    // connection is still in use while any handle refers to it. The folders go last since they
    // hold the database file.
    static void TearDownTestSuite() {
        s_base.close();
        s_base = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("lecture"));
        s_resultat.reset();
        s_dossiers.reset();
    }

    // An ASSERT in SetUp skips the test body, and the generator's error text is printed with the
    // failure.
    void SetUp() override {
        ASSERT_TRUE(s_resultat->reussi()) << s_resultat->erreur.toStdString();
        ASSERT_TRUE(s_base.isOpen());
    }

    static const BilanDemo& bilan() { return s_resultat->valeur; }

    // Collects every row as a list holding all its columns. A query that fails is reported as a
    // test failure and yields an empty list.
    static QList<QVariantList> lignes(const QString& sql) {
        QSqlQuery requete(s_base);
        EXPECT_TRUE(requete.exec(sql)) << sql.toStdString();
        QList<QVariantList> resultat;
        while (requete.next()) {
            QVariantList ligne;
            for (int colonne = 0; colonne < requete.record().count(); ++colonne)
                ligne.append(requete.value(colonne));
            resultat.append(ligne);
        }
        return resultat;
    }

    static qint64 nombre(const QString& sql) {
        const auto resultat = lignes(sql);
        // Returns the first column of the first row, or -1 when there is no row; no check expects
        // -1, so a failed query shows up as a mismatch.
        return resultat.isEmpty() ? -1 : resultat.first().first().toLongLong();
    }

    static std::unique_ptr<TestFolders> s_dossiers;
    static std::unique_ptr<Resultat<BilanDemo>> s_resultat;
    static QSqlDatabase s_base;
    static bool s_journalLaisse; // a write-ahead log beside the database once written
};

std::unique_ptr<TestFolders> BoutiqueDemo::s_dossiers;
std::unique_ptr<Resultat<BilanDemo>> BoutiqueDemo::s_resultat;
QSqlDatabase BoutiqueDemo::s_base;
// Starts true, so if SetUpTestSuite never reaches the check, the test expecting false fails rather
// than passing.
bool BoutiqueDemo::s_journalLaisse = true;

TEST_F(BoutiqueDemo, HoldsTheCatalogueAndClientsOfAShop) {
    EXPECT_EQ(bilan().familles, 9);
    EXPECT_EQ(bilan().produits, 60);
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM CONSOMMATIONS")), 60);
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(DISTINCT famille) FROM CONSOMMATIONS")), 9);
    // A single count catches any product with a missing label, price or measure, or a VAT rate
    // other than 5.5.
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM CONSOMMATIONS WHERE libelle IS NULL "
                                    "OR prix IS NULL OR TauxTVA <> 5.5 OR mesure IS NULL")),
              0);
    QStringList familles;
    for (const QVariantList& ligne :
         lignes(QStringLiteral("SELECT DISTINCT famille FROM CONSOMMATIONS")))
        familles.append(ligne.first().toString());
    // These names carry œ, É, an apostrophe and double quotes, so they check that such text is
    // stored intact.
    EXPECT_TRUE(familles.contains(QStringLiteral("Bœuf")));
    EXPECT_TRUE(familles.contains(QStringLiteral("Élaborés")));
    EXPECT_TRUE(familles.contains(QStringLiteral("Plats d'antan")));
    EXPECT_TRUE(familles.contains(QStringLiteral("Colis \"barbecue\"")));

    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM CLIENTS")), 200);
    // SQLite evaluates the comparison to 1 when the smallest client number is 1 and the largest is
    // 200.
    EXPECT_EQ(nombre(QStringLiteral("SELECT min(numero) = 1 AND max(numero) = 200 FROM CLIENTS")),
              1);
    // In SQL, '%''%' is a pattern holding one apostrophe, because the quote is doubled. At least
    // one client name must contain an apostrophe or a double quote.
    EXPECT_GT(nombre(QStringLiteral("SELECT count(*) FROM CLIENTS WHERE nom LIKE '%''%' OR "
                                    "nom LIKE '%\"%'")),
              0);
}

// Every line is a product press of the till or the reversal of one, within the year, on
// open days and hours, and the summary counts what is stored.
TEST_F(BoutiqueDemo, RingsUpAYearOfTickets) {
    const BilanAnnee& annee = bilan().annee;
    EXPECT_GT(annee.lignes, 10'000);
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM OPERATIONS")), annee.lignes);
    // A ticket is identified by the pair of reservation number and date, so the distinct pairs
    // must match the summary's ticket count.
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT numeroreservation, "
                                    "date FROM OPERATIONS)")),
              annee.tickets);
    // Dates are stored as text, so min and max sort as strings. The first must fall on 2023-06-30
    // and the last on dernierJour, covering the year that ends on it.
    const auto bornes = lignes(QStringLiteral("SELECT min(date), max(date) FROM OPERATIONS"));
    EXPECT_TRUE(bornes[0][0].toString().startsWith(QStringLiteral("2023-06-30 ")));
    EXPECT_TRUE(bornes[0][1].toString().startsWith(QStringLiteral("2024-06-29 ")));
    for (const QVariantList& ligne :
         lignes(QStringLiteral("SELECT DISTINCT date FROM OPERATIONS"))) {
        const QDateTime moment = lireDateBase(ligne[0].toString());
        ASSERT_NE(moment.date().dayOfWeek(), Qt::Sunday) << ligne[0].toString().toStdString();
        // Opening hours run from 08:00 inclusive to 21:00 exclusive. The ASSERTs stop at the first
        // time outside that range and print it.
        ASSERT_GE(moment.time(), QTime(8, 0));
        ASSERT_LT(moment.time(), QTime(21, 0));
    }
    // Every line whose label does not begin with "ANNULATION " must have a negative price.
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE prix >= 0 AND "
                                    "libelle NOT LIKE 'ANNULATION %'")),
              0);
    // char(13, 10) builds a CR LF pair, so every label must contain a line break and end with "= …
    // € ht".
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE libelle NOT LIKE "
                                    "'%' || char(13, 10) || '%= % € ht'")),
              0);
    EXPECT_GT(nombre(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE libelle LIKE "
                                    "'Entrecôte FR%'")),
              0);
}

// The invoice rule: its totals are those of its lines per rate, each line to the cent.
// Invoices were once totalled from their tickets' sums, each rounded to the cent, times
// 1.055: on an all-5.5 % shop, the invoices whose lines are all whole cents keep exactly
// those totals, and the others move by a cent at most.
TEST_F(BoutiqueDemo, EveryInvoiceTotalEqualsItsStampedLines) {
    std::map<QString, TotauxTVA> totaux;
    std::map<QString, Montant> anciensHt;
    std::map<QString, qint64> horsCentime; // lines of each invoice with a part of a cent
    for (const QVariantList& ligne :
         lignes(QStringLiteral("SELECT facture, prix, tauxtva FROM OPERATIONS WHERE facture IS "
                               "NOT NULL")))
        totaux[ligne[0].toString()].ajouter(ligne[1].toDouble(), tauxStocke(ligne[2]));
    // Grouping by invoice, reservation and date gives one row per ticket. The third column adds 1
    // for each line whose price in cents is more than 1e-6 away from a whole number.
    for (const QVariantList& ticket : lignes(QStringLiteral(
             "SELECT facture, sum(prix), sum(abs(prix * 100 - round(prix * 100)) > 1e-6) FROM "
             "OPERATIONS WHERE facture IS NOT NULL GROUP BY facture, numeroreservation, date"))) {
        // Rebuilds the former base of each invoice as the sum of its tickets' sums, each turned
        // into a Montant on its own.
        anciensHt[ticket[0].toString()] += Montant::depuisEuros(ticket[1].toDouble());
        horsCentime[ticket[0].toString()] += ticket[2].toLongLong();
    }
    const auto factures =
        lignes(QStringLiteral("SELECT FACTURE, TotalHT, TotalTTC, tva FROM FACTURES"));
    ASSERT_EQ(static_cast<qint64>(factures.size()), bilan().annee.factures);
    // Every invoice number found on the lines must match an invoice row, and the counts must
    // agree.
    ASSERT_EQ(totaux.size(), static_cast<size_t>(factures.size()));
    std::map<qint64, int> ecarts; // invoices by how many cents their total moved
    for (const QVariantList& facture : factures) {
        const QString numero = facture[0].toString();
        const TotauxTVA& attendu = totaux[numero];
        const Montant ttc = Montant::depuisEuros(facture[2].toDouble());
        ASSERT_EQ(Montant::depuisEuros(facture[1].toDouble()), attendu.totalHt())
            << numero.toStdString();
        ASSERT_EQ(ttc, attendu.totalTtc()) << numero.toStdString();
        ASSERT_EQ(Montant::depuisEuros(facture[3].toDouble()), attendu.tva())
            << numero.toStdString();
        // Each line with a part of a cent moves the base by less than half a cent.
        const qint64 ecart = std::abs((ttc - tauxReduit.ttc(anciensHt[numero])).centimes());
        // The gap must be zero when no line has a part of a cent. Otherwise it may reach half the
        // number of such lines plus one; for example, 3 such lines allow 3 / 2 + 1 = 2 cents.
        ASSERT_LE(ecart, horsCentime[numero] == 0 ? 0 : horsCentime[numero] / 2 + 1)
            << numero.toStdString();
        ++ecarts[ecart];
    }
    // The counts by gap are printed for information only; nothing is asserted on them.
    for (const auto& [ecart, nombreFactures] : ecarts)
        std::printf("factures dont le total a bougé de %lld centime(s) : %d\n",
                    static_cast<long long>(ecart), nombreFactures);
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM FACTURES_TVA WHERE taux <> 5.5")), 0);
    // Exactly one rate row per invoice, and all of them at 5.5.
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM FACTURES_TVA")), factures.size());
    // Every invoiced line must name an invoice that carries the same number and the same
    // reservation.
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM OPERATIONS o WHERE facture IS NOT "
                                    "NULL AND NOT EXISTS (SELECT 1 FROM FACTURES f WHERE "
                                    "f.FACTURE = o.facture AND f.numeroreservation = "
                                    "o.numeroreservation)")),
              0);
}

TEST_F(BoutiqueDemo, NumbersInvoicesOneAfterAnotherInTimeOrder) {
    // Sorted by date, then number. Rank r must carry r + 1 padded to 8 digits, "00000001" first,
    // so numbering starts at 1, has no gaps and follows time order.
    const auto factures = lignes(QStringLiteral("SELECT FACTURE, date FROM FACTURES ORDER BY date, "
                                                "FACTURE"));
    for (int rang = 0; rang < factures.size(); ++rang)
        ASSERT_EQ(factures[rang][0].toString(),
                  QStringLiteral("%1").arg(rang + 1, 8, 10, QLatin1Char('0')));
}

// A credit note reverses every line of the invoice it cancels, and the two settle each
// other (when the rounding of the tickets one by one leaves them equal).
TEST_F(BoutiqueDemo, CancelsSomeInvoicesByCreditNotes) {
    EXPECT_GT(bilan().annee.avoirs, 0);
    // Invoices with a positive total including tax are the credit notes, and their count must
    // equal the summary's.
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM FACTURES WHERE TotalTTC > 0")),
              bilan().annee.avoirs);
    // A credit note may hold only reversal lines.
    EXPECT_EQ(nombre(QStringLiteral(
                  "SELECT count(*) FROM FACTURES f WHERE TotalTTC > 0 AND EXISTS (SELECT 1 "
                  "FROM OPERATIONS o WHERE o.facture = f.FACTURE AND o.libelle NOT LIKE "
                  "'ANNULATION %')")),
              0);
    // For each credit note there must be an invoice with a negative total on the same reservation,
    // with the same number of lines, whose line sum is the opposite of the note's within 1e-6.
    EXPECT_EQ(nombre(QStringLiteral(
                  "WITH t AS (SELECT facture, count(*) AS n, sum(prix) AS s FROM OPERATIONS "
                  "WHERE facture IS NOT NULL GROUP BY facture) "
                  "SELECT count(*) FROM FACTURES a JOIN t ta ON ta.facture = a.FACTURE "
                  "WHERE a.TotalTTC > 0 AND NOT EXISTS (SELECT 1 FROM FACTURES f JOIN t tf ON "
                  "tf.facture = f.FACTURE WHERE f.numeroreservation = a.numeroreservation AND "
                  "f.TotalTTC < 0 AND tf.n = ta.n AND abs(tf.s + ta.s) < 1e-6)")),
              0);
    // At least one credit note must carry a matching number.
    EXPECT_GT(nombre(QStringLiteral("SELECT count(*) FROM FACTURES WHERE TotalTTC > 0 AND "
                                    "lettrage IS NOT NULL")),
              0);
}

// Each matching number settles its invoices with its payments to the cent.
TEST_F(BoutiqueDemo, MatchesInvoicesWithEqualPayments) {
    std::map<QString, Montant> solde;
    for (const QVariantList& facture : lignes(
             QStringLiteral("SELECT lettrage, TotalTTC FROM FACTURES WHERE lettrage IS NOT NULL")))
        solde[facture[0].toString()] += -Montant::depuisEuros(facture[1].toDouble());
    for (const QVariantList& paiement : lignes(
             QStringLiteral("SELECT lettrage, montant FROM PAIEMENTS WHERE lettrage IS NOT NULL")))
        solde[paiement[0].toString()] += -Montant::depuisEuros(paiement[1].toDouble());
    ASSERT_EQ(static_cast<qint64>(solde.size()), bilan().annee.lettrages);
    int rang = 0;
    for (const auto& [lettrage, reste] : solde) {
        // std::map keeps the keys in string order, which for zero-padded numbers is numeric order.
        // The matching numbers must therefore run "0000000", "0000001" and so on, with no gap.
        ASSERT_EQ(lettrage, QStringLiteral("%1").arg(rang++, 7, 10, QLatin1Char('0')));
        ASSERT_EQ(reste, Montant()) << lettrage.toStdString();
    }
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM PAIEMENTS")), bilan().annee.paiements);
    // Payments must be positive, dated no later than the last day, and stamped exactly at
    // midnight.
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM PAIEMENTS WHERE montant <= 0 OR "
                                    "date > '2024-06-29 00:00:00' OR date NOT LIKE '% 00:00:00'")),
              0);
}

// The newcomer finds work left to do: the last month's tickets to invoice, invoices
// unpaid, the last days' payments to match.
TEST_F(BoutiqueDemo, LeavesTheLastMonthOpen) {
    EXPECT_GT(nombre(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE facture IS NULL")), 0);
    // Lines still without an invoice may only date from June 2024, by ISO text comparison.
    EXPECT_EQ(nombre(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE facture IS NULL AND "
                                    "date < '2024-06-01'")),
              0);
    EXPECT_GT(nombre(QStringLiteral("SELECT count(*) FROM FACTURES WHERE lettrage IS NULL")), 0);
    EXPECT_GT(nombre(QStringLiteral("SELECT count(*) FROM PAIEMENTS WHERE lettrage IS NULL")), 0);
}

TEST_F(BoutiqueDemo, LeavesAClosedSoundDatabaseAndTheAnimalCodes) {
    // Set in SetUpTestSuite: no "-wal" file may remain beside the database after generation.
    EXPECT_FALSE(s_journalLaisse);
    // integrity_check returns the single row "ok" when SQLite finds no corruption.
    EXPECT_EQ(lignes(QStringLiteral("PRAGMA integrity_check")).first().first().toString(),
              QStringLiteral("ok"));
    EXPECT_EQ(nombre(QStringLiteral("PRAGMA user_version")), versionSchema);
    const QString parametres = s_dossiers->settingsFile();
    for (const QString& famille :
         {QStringLiteral("Bœuf"), QStringLiteral("Agneau"), QStringLiteral("Volaille")}) {
        // Reads each family's "Code Bete" value from the settings file in read mode.
        const QString code = ParametreINI(QStringLiteral("Code Bete"), famille, QString(),
                                          parametres, Lire, s_dossiers->programme());
        EXPECT_TRUE(code.startsWith(QStringLiteral("FR")) && code.size() == 12)
            << code.toStdString();
        // The code is put into a LIKE pattern, and at least one ticket line must carry it.
        EXPECT_GT(nombre(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE libelle LIKE '%") +
                         code + QStringLiteral("%'")),
                  0);
    }
}

// A demo never replaces a database: a second run in the same folder fails and leaves the
// file as it was.
TEST_F(BoutiqueDemo, NeverReplacesADatabase) {
    const QString chemin = s_dossiers->programme().defaultDatabasePath();
    // Hashes the whole file with SHA-256. An open that fails reads nothing and hashes empty data.
    const auto empreinte = [&chemin] {
        QFile fichier(chemin);
        fichier.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(fichier.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray avant = empreinte();
    ReglagesDemo reglages;
    reglages.dernierJour = dernierJour;
    // Same folders and settings as the suite's own run, so the database it wrote is already there.
    const auto deuxieme =
        genererBoutiqueDemo(s_dossiers->programme(), s_dossiers->windowsFolder(), reglages);
    EXPECT_FALSE(deuxieme.reussi());
    EXPECT_TRUE(deuxieme.erreur.contains(QStringLiteral("existe déjà")))
        << deuxieme.erreur.toStdString();
    // The file must be unchanged, byte for byte.
    EXPECT_EQ(empreinte(), avant);
}

} // namespace
