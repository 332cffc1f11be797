// A till in a process of its own, for the crash and two-till tests. It starts as the
// program does (settings, backup, database), reports "pret", then:
//   essaicaisse sonner PROGRAMME PARAMETRES        rings up lines until it is killed
//   essaicaisse facturer PROGRAMME PARAMETRES      rings up tickets and invoices each one
//   essaicaisse lettrer PROGRAMME PARAMETRES       invoices, pays and matches, in turn
//   essaicaisse caisse PROGRAMME PARAMETRES N ACTIONS GRAINE
//                                                  till N of several on one database: ACTIONS
//                                                  random sales, cancel keys, invoices and
//                                                  matchings on clients shared by every till
// Every write it keeps is reported on the standard output once it has returned.
#include "caisseessai.h"
#include "core/demarrage.h"
#include "rapports.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <cstdlib>

namespace {

const QDateTime origine = QDateTime(QDate(2005, 1, 1), QTime(0, 0));

// A date no ticket had: one second per line ever written.
QDateTime dateNouveauTicket(ContexteApplication& contexte) {
    QSqlQuery requete(contexte.BaseDonnees);
    requete.exec(QStringLiteral("SELECT coalesce(max(id), 0) FROM OPERATIONS"));
    const qint64 plusGrand = requete.next() ? requete.value(0).toLongLong() : 0;
    return origine.addSecs(plusGrand + 1);
}

[[noreturn]] void sonner(CaisseEssai& caisse) {
    caisse.ouvrirTicket(1, QDateTime::currentDateTime());
    for (;;)
        caisse.sonner();
}

[[noreturn]] void facturer(CaisseEssai& caisse, ContexteApplication& contexte) {
    for (int tour = 0;; ++tour) {
        caisse.ouvrirTicket(1 + tour % 3, dateNouveauTicket(contexte));
        caisse.sonner();
        caisse.sonner();
        caisse.facturer(caisse.client(), {contexte.DateTicket});
    }
}

[[noreturn]] void lettrer(CaisseEssai& caisse, ContexteApplication& contexte) {
    for (int tour = 0;; ++tour) {
        caisse.ouvrirTicket(1 + tour % 3, dateNouveauTicket(contexte));
        caisse.sonner();
        const QString facture = caisse.facturer(caisse.client(), {contexte.DateTicket});
        if (!facture.isEmpty())
            caisse.payerEtLettrer(caisse.client(), facture, 2);
    }
}

// The tills share clients 1 to 3; each dates its tickets apart from the others'.
void caisseParmiDautres(CaisseEssai& caisse, int numero, int actions) {
    const auto client = [&caisse] { return 1 + static_cast<int>(caisse.hasard()() % 3); };
    qint64 tickets = 0;
    caisse.ouvrirTicket(client(), origine.addSecs(numero * 10'000'000LL));
    for (int action = 0; action < actions; ++action) {
        const unsigned tirage = caisse.hasard()() % 100;
        if (tirage < 55)
            caisse.sonner();
        else if (tirage < 65)
            caisse.annulerFrappe();
        else if (tirage < 75)
            caisse.ouvrirTicket(client(), origine.addSecs(numero * 10'000'000LL + ++tickets));
        else if (tirage < 88)
            caisse.facturerTout(client());
        else
            caisse.reglerUneFacture(client());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return 2;
    const QByteArray mode = argv[1];
    qputenv("PLIXOR_WINDOWS_DIR", argv[3]);
    QCoreApplication application(argc, argv);
    ContexteApplication contexte(
        {QString::fromLocal8Bit(argv[2]), QStringLiteral("plixor_boucherie")});
    const ResultatDemarrage demarrage = demarrer(contexte);
    if (!demarrage.erreurBase.isEmpty()) {
        rapporter(QStringLiteral("erreur ") + demarrage.erreurBase);
        return 1;
    }
    rapporter(QStringLiteral("pret"));
    if (mode == "caisse" && argc == 7) {
        CaisseEssai caisse(contexte, static_cast<unsigned>(std::atol(argv[6])));
        caisseParmiDautres(caisse, std::atoi(argv[4]), std::atoi(argv[5]));
        return 0;
    }
    CaisseEssai caisse(contexte, static_cast<unsigned>(QCoreApplication::applicationPid()));
    if (mode == "sonner")
        sonner(caisse);
    if (mode == "facturer")
        facturer(caisse, contexte);
    if (mode == "lettrer")
        lettrer(caisse, contexte);
    return 2;
}
