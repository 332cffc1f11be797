// Two tills on one database file. Two processes ring up, take lines off with the cancel
// key, invoice and match the same clients' tickets at once; and two connections of the
// program replay the races those runs can hit, step by step.
#include "accounts/ajoutpaiement.h"
#include "accounts/comptequeries.h"
#include "accounts/facturertickets.h"
#include "accounts/lettrage.h"
#include "controlesbase.h"
#include "core/contexteapplication.h"
#include "core/demarrage.h"
#include "core/operations.h"
#include "core/parametreini.h"
#include "core/shopdatabase.h"
#include "core/transactionecriture.h"
#include "lancementcaisse.h"
#include "testfolders.h"
#include "till/ticket.h"

#include <QSet>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <random>
#include <thread>

namespace {

// Each till process performs this many random actions. A positive PLIXOR_ACTIONS overrides it; an
// unset, zero, negative or unreadable value gives 300.
int nombreActions() {
    const int demande = qEnvironmentVariableIntValue("PLIXOR_ACTIONS");
    return demande > 0 ? demande : 300;
}

// What a till may tell its user when the other till was first: nothing else, and never
// that the file is locked.
bool refusAttendu(const QString& erreur) {
    // The texts are matched as substrings, so an error is accepted when it contains either refusal
    // anywhere. Any other text makes the caller's expectation fail.
    return erreur.contains(QStringLiteral("n'est plus en attente de facture")) ||
           erreur.contains(QStringLiteral("est déjà réglée"));
}

// Returns each value seen before, once per repeat: for 3, 5, 3, 3 it gives "3", "3". T must be
// hashable for QSet and convertible to a string through QVariant.
template <typename T> QStringList enDouble(const QList<T>& valeurs) {
    QStringList doubles;
    QSet<T> vus;
    for (const T& valeur : valeurs)
        if (vus.contains(valeur))
            doubles.append(QVariant::fromValue(valeur).toString());
        else
            vus.insert(valeur);
    return doubles;
}

// Two application contexts on the same database path stand for two tills in one process.
struct DeuxCaisses : testing::Test {
    void SetUp() override {
        // Each context must open with an empty error text; the assertion stops SetUp at the first
        // failure.
        for (ContexteApplication* caisse : {&caisse1, &caisse2})
            ASSERT_EQ(caisse->ouvrirBaseDonnees(chemin()), QString());
        // Only the first till gets a fixed ticket date, and the tests invoice that date from
        // either till.
        caisse1.DateTicket = QDateTime(QDate(2005, 3, 15), QTime(10, 0));
    }
    QString chemin() const { return dossiers.baseDonnees(); }
    // Rings up one line of quantity 1 at `prix` on the reduced rate and returns the first id that
    // LignesAjoutees holds after the call.
    qint64 sonner(ContexteApplication& caisse, double prix) {
        EXPECT_TRUE(
            AjouterOperation(caisse, 1, prix, QString(), QStringLiteral("x\r\n1 = 1"), tauxReduit)
                .reussi());
        return caisse.LignesAjoutees.first();
    }

    TestFolders dossiers;
    ContexteApplication caisse1{dossiers.programme()};
    ContexteApplication caisse2{dossiers.programme()};
};

// Another till's write transaction on the database `chemin`, held for `duree` ms from a
// thread of its own; built once the lock is taken.
class EcritureVoisine {
public:
    // The constructor spins until the thread has made its insert, so the caller's next write meets
    // a write already under way. m_prise is declared before m_fil, so it is initialised before the
    // thread starts.
    EcritureVoisine(const QString& chemin, int duree)
        : m_fil([this, chemin, duree] { tenir(chemin, duree); }) {
        while (!m_prise)
            QThread::msleep(1);
    }
    // Joining waits for the held time to pass and the commit to finish, so leaving the scope ends
    // the neighbour's write.
    ~EcritureVoisine() { m_fil.join(); }

private:
    void tenir(const QString& chemin, int duree) {
        // The connection gets a unique name because it is opened and used on this thread only.
        const QString connexion = QUuid::createUuid().toString();
        {
            ouvrirBase(connexion, chemin, false);
            QSqlDatabase base = QSqlDatabase::database(connexion, false);
            // Inserting into CLIENTS inside the transaction gives this connection a write that
            // other connections must wait behind until valider commits it.
            TransactionEcriture transaction(base);
            QSqlQuery(base).exec(
                QStringLiteral("INSERT INTO CLIENTS (numero, nom) VALUES (7, 'X')"));
            // The flag is set only after the insert, so the constructor returns once the write has
            // been made.
            m_prise = true;
            QThread::msleep(static_cast<unsigned long>(duree));
            transaction.valider();
            base.close();
        }
        // removeDatabase comes after the block, once the QSqlDatabase handle has gone out of
        // scope.
        QSqlDatabase::removeDatabase(connexion);
    }

    std::atomic<bool> m_prise = false;
    std::thread m_fil;
};

} // namespace

// Till 2 invoices till 1's ticket. Till 1 then presses cancel on its last line, which must be
// refused as ligneFacturee, leaving the line in the file and the invoice matching its lines.
TEST_F(DeuxCaisses, TheCancelKeyLeavesALineTheOtherTillInvoiced) {
    sonner(caisse1, -10);
    const qint64 derniere = sonner(caisse1, -2.5);
    const auto facture = facturerTickets(caisse2.BaseDonnees, 1, {caisse1.DateTicket});
    ASSERT_TRUE(facture.reussi()) << facture.erreur.toStdString();

    EXPECT_EQ(supprimerOperation(caisse1.BaseDonnees, derniere), Suppression::ligneFacturee);
    LectureBase base(chemin());
    EXPECT_TRUE(base.lignesManquantes({derniere}).isEmpty());
    EXPECT_TRUE(base.fautesFactures().isEmpty()) << base.fautesFactures().join(u' ').toStdString();
}

// The -4 line is rung up after the ticket was invoiced. It must be the only open amount for client
// 1, and invoicing the ticket again gives -400 cents excluding tax.
TEST_F(DeuxCaisses, ALineRungUpOnATicketInvoicedMeanwhileStaysOpen) {
    sonner(caisse1, -10);
    ASSERT_TRUE(facturerTickets(caisse2.BaseDonnees, 1, {caisse1.DateTicket}).reussi());
    sonner(caisse1, -4);

    const auto tickets = ticketsOuverts(caisse2.BaseDonnees, 1);
    // ticketsOuverts gives a result tested for a value before it is dereferenced below.
    ASSERT_TRUE(tickets);
    ASSERT_EQ(tickets->size(), 1);
    EXPECT_EQ((*tickets)[0].moment(), caisse1.DateTicket);
    EXPECT_EQ((*tickets)[0].somme, -4);
    const auto seconde = facturerTickets(caisse2.BaseDonnees, 1, {caisse1.DateTicket});
    ASSERT_TRUE(seconde.reussi());
    EXPECT_EQ(seconde.valeur.totalHt.centimes(), -400);
    EXPECT_TRUE(LectureBase(chemin()).fautesFactures().isEmpty());
}

// A write of one till waits for the other's to end instead of telling its user that the
// file is locked.
TEST_F(DeuxCaisses, EachWriteWaitsForTheOtherTillsWrite) {
    // Each write of till 1 meets a neighbour holding a write for 300 ms, and each must succeed.
    // This shows the write waited rather than failing on the lock.
    sonner(caisse1, -10);
    {
        EcritureVoisine voisine(chemin(), 300);
        sonner(caisse1, -5);
    }
    // The results are declared outside the inner blocks so that they outlive each neighbour, whose
    // destructor joins its thread at the closing brace.
    Resultat<FactureEcrite> facture;
    {
        EcritureVoisine voisine(chemin(), 300);
        facture = facturerTickets(caisse1.BaseDonnees, 1, {caisse1.DateTicket});
    }
    ASSERT_TRUE(facture.reussi()) << facture.erreur.toStdString();
    Resultat<qint64> paiement;
    {
        EcritureVoisine voisine(chemin(), 300);
        paiement = ajouterPaiement(caisse1.BaseDonnees, 1, QStringLiteral("16/03/2005"),
                                   QStringLiteral("15,83"), QStringLiteral("CB"));
    }
    ASSERT_TRUE(paiement.reussi()) << paiement.erreur.toStdString();
    Resultat<QString> lettrage;
    {
        EcritureVoisine voisine(chemin(), 300);
        // Matches the invoice just written with the payment's id, again while a neighbour holds a
        // write.
        lettrage = lettrer(caisse1.BaseDonnees, {facture.valeur.numero}, {paiement.valeur});
    }
    ASSERT_TRUE(lettrage.reussi()) << lettrage.erreur.toStdString();
    EXPECT_TRUE(LectureBase(chemin()).fautesLettrages().isEmpty());
}

// Two helper processes run as tills 1 and 2 with consecutive seeds. Afterwards every error must be
// an expected refusal, no invoice or matching number may be reported twice, and the file must hold
// what both tills reported.
TEST(DeuxCaissesProcessus, NoNumberTwiceNoLineLostNoLockShown) {
    TestFolders dossiers;
    // The seed is printed so a failing run can be traced; this test does not read PLIXOR_GRAINE.
    const unsigned graine = std::random_device()();
    SCOPED_TRACE(testing::Message() << "graine " << graine);
    const QString actions = QString::number(nombreActions());
    // The database exists before both tills start, as in a shop, where the setting says.
    {
        // Writes the database path into the settings file and runs start-up once, so both
        // processes open an existing database at that setting.
        ContexteApplication contexte(dossiers.programme());
        contexte.FichierParametres = nomFichierParametres;
        contexte.parametre(QStringLiteral("system"), QStringLiteral("database"),
                           dossiers.baseDonnees(), Ecrire);
        ASSERT_EQ(demarrer(contexte).erreurBase, QString());
    }
    // The arguments are mode, till number, action count and seed; ProcessusCaisse inserts the
    // program and settings folders after the mode.
    ProcessusCaisse caisse1(dossiers, {QStringLiteral("caisse"), QStringLiteral("1"), actions,
                                       QString::number(graine)});
    ProcessusCaisse caisse2(dossiers, {QStringLiteral("caisse"), QStringLiteral("2"), actions,
                                       QString::number(graine + 1)});
    // Waits up to ten minutes for each till, and requires a normal exit with code 0.
    ASSERT_TRUE(caisse1.attendreFin());
    ASSERT_TRUE(caisse2.attendreFin());

    const Rapports rapports1 = caisse1.rapports();
    const Rapports rapports2 = caisse2.rapports();
    QList<QString> factures;
    QList<QString> lettrages;
    // Both tills' numbers go into one list, so enDouble also catches a number given by both tills.
    for (const Rapports* rapports : {&rapports1, &rapports2}) {
        for (const QString& erreur : rapports->erreurs)
            EXPECT_TRUE(refusAttendu(erreur)) << erreur.toStdString();
        for (const FactureRapportee& facture : rapports->factures)
            factures.append(facture.numero);
        for (const LettrageRapporte& lettrage : rapports->lettrages)
            lettrages.append(lettrage.numero);
    }
    EXPECT_TRUE(enDouble(factures).isEmpty()) << enDouble(factures).join(u' ').toStdString();
    EXPECT_TRUE(enDouble(lettrages).isEmpty()) << enDouble(lettrages).join(u' ').toStdString();
    std::printf(
        "deux caisses : %lld lignes gardées, %lld factures, %lld lettrages, %lld refus\n",
        static_cast<long long>(rapports1.lignesGardees().size() + rapports2.lignesGardees().size()),
        static_cast<long long>(factures.size()), static_cast<long long>(lettrages.size()),
        static_cast<long long>(rapports1.erreurs.size() + rapports2.erreurs.size()));

    LectureBase base(dossiers.baseDonnees());
    EXPECT_EQ(base.integrite(), QStringLiteral("ok"));
    EXPECT_EQ(base.journal(), QStringLiteral("Journal intègre"));
    const QStringList fautes =
        base.lignesManquantes(rapports1.lignesGardees() + rapports2.lignesGardees()) +
        base.fautesFactures() + base.fautesLettrages() + base.fautesRapports(rapports1) +
        base.fautesRapports(rapports2);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
    // The count of invoice rows must equal the number of invoices reported, so that neither till
    // wrote an invoice it did not report.
    EXPECT_EQ(base.valeur(QStringLiteral("SELECT count(*) FROM FACTURES")).toInt(),
              factures.size());
}
