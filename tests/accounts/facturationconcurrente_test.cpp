// Several copies of the program invoicing on one database file at the same moment: each
// copy is this test program started again, running only the child test below.

#include "accounts/comptequeries.h"
#include "accounts/facturertickets.h"
#include "basecomptes.h"

#include <QUuid>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Four copies each invoice fifteen tickets of their own client, so 60 invoice numbers must be
// handed out.
constexpr int copies = 4;
constexpr int ticketsParCopie = 15;
// These variables carry the database path and the client number from the parent to each copy.
const char* const variableBase = "PLIXOR_TEST_FACTURATION_BASE";
const char* const variableClient = "PLIXOR_TEST_FACTURATION_CLIENT";

// Starts this program again as one copy invoicing the tickets of `client`.
pid_t lancerCopie(const QString& chemin, int client) {
    // The parent gets the child's pid and waits on it later; the child goes on below.
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    setenv(variableBase, chemin.toLocal8Bit().constData(), 1);
    setenv(variableClient, std::to_string(client).c_str(), 1);
    // Runs the same test binary again with a filter, so the copy runs only CopieFactureSesTickets.
    char programme[] = "/proc/self/exe";
    char filtre[] = "--gtest_filter=FacturationConcurrente.CopieFactureSesTickets";
    char* arguments[] = {programme, filtre, nullptr};
    execv(programme, arguments);
    // Reached only if execv fails; _exit ends the forked child without running the parent's exit
    // handlers, and status 127 makes the parent's exit-status check fail.
    _exit(127);
}

class FacturationConcurrenteTest : public BaseComptesTest {};

} // namespace

// One copy: invoices each open ticket of its client on its own.
TEST(FacturationConcurrente, CopieFactureSesTickets) {
    const QString chemin = qEnvironmentVariable(variableBase);
    // In an ordinary run the variable is unset, so this test does nothing.
    if (chemin.isEmpty())
        GTEST_SKIP() << "started only by the test of several copies";
    const int client = qEnvironmentVariableIntValue(variableClient);
    // A unique connection name keeps this copy's connection apart from any other in the process.
    const QString connexion = QUuid::createUuid().toString();
    ASSERT_EQ(ouvrirBase(connexion, chemin, false), QString());
    {
        QSqlDatabase base = QSqlDatabase::database(connexion, false);
        const auto tickets = ticketsOuverts(base, client);
        ASSERT_TRUE(tickets);
        // One facturerTickets call per ticket makes each invoice a separate numbering step, so the
        // copies interleave many of them.
        for (const TicketClient& ticket : *tickets) {
            const auto resultat = facturerTickets(base, client, {ticket.moment()});
            ASSERT_TRUE(resultat.reussi()) << resultat.erreur.toStdString();
        }
        // The handle is closed and goes out of scope before removeDatabase, which expects no
        // QSqlDatabase object to still use the connection.
        base.close();
    }
    QSqlDatabase::removeDatabase(connexion);
}

TEST_F(FacturationConcurrenteTest, NoNumberIsGivenTwice) {
    for (int client = 1; client <= copies; ++client)
        for (int ticket = 0; ticket < ticketsParCopie; ++ticket) {
            // Minutes 00 to 14 give each of a client's tickets its own date; each ticket gets two
            // lines, -(client+ticket) and -1.
            const QString date =
                QStringLiteral("2005-03-15 10:%1:00").arg(ticket, 2, 10, QLatin1Char('0'));
            vente(client, date.toLatin1().constData(), -client - ticket);
            vente(client, date.toLatin1().constData(), -1);
        }
    // The fixture's own connection is closed while the copies write, and it is reopened after they
    // end.
    contexte.fermerBaseDonnees();
    std::vector<pid_t> enfants;
    for (int client = 1; client <= copies; ++client)
        enfants.push_back(lancerCopie(chemin(), client));
    for (const pid_t enfant : enfants) {
        int etat = 0;
        // Each copy must end with status 0, which gtest returns when its test passed.
        ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
        EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << "copie " << enfant;
    }
    ASSERT_EQ(contexte.ouvrirBaseDonnees(chemin()), QString());

    const int total = copies * ticketsParCopie;
    // Sixty distinct numbers whose largest is number 60 means numbers 1 to 60 were each given
    // once, with none repeated or skipped.
    EXPECT_EQ(compter(QStringLiteral("SELECT count(DISTINCT FACTURE) FROM FACTURES")), total);
    EXPECT_EQ(valeur(QStringLiteral("SELECT max(FACTURE) FROM FACTURES")).toString(),
              texteNumeroFacture(total));
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE facture IS NULL")), 0);
    // Every invoice covers exactly the two lines of one ticket of its own client.
    EXPECT_EQ(compter(QStringLiteral(
                  "SELECT count(*) FROM FACTURES f WHERE 2 = (SELECT count(*) FROM OPERATIONS o "
                  "WHERE o.facture = f.FACTURE AND o.numeroreservation = f.numeroreservation) "
                  "AND round(f.TotalHT * 100) = (SELECT round(sum(prix) * 100) FROM OPERATIONS o "
                  "WHERE o.facture = f.FACTURE)")),
              total);
}
