// plixor_bench_peripheriques: the till's devices, on the real till window shown offscreen
// over a copy of the generated database.
// - The scale key: from the press to the weight in the display, the scale being simulated
//   on a pseudo-terminal that answers as soon as the request arrives, so that the figure
//   is the program's own share of a reading (a real scale adds its answer time). Target:
//   a median under 5 ms.
// - A weight label read by a barcode reader: its thirteen digits and Enter typed into the
//   display, to the durable row, timed alternately with one bare durable insert of a sale
//   line, on tickets of 15 lines. Target: the product press's, the ratio of their medians
//   at most 1.5.

#include "balancesimulee.h"
#include "banc.h"
#include "caissebanc.h"
#include "chronometre.h"
#include "core/parametreini.h"
#include "devices/etiquette.h"
#include "till/bar.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

constexpr int lignesParTicket = 15;

QLineEdit* afficheurDe(BAR& caisse) {
    return caisse.findChild<QLineEdit*>(QStringLiteral("afficheur"));
}

void peseeBalance(benchmark::State& etat, const QString& chemin) {
    BalanceSimulee balance;
    balance.repondre(QByteArray(1, 0x02) + "02.500\r");
    ContexteApplication contexte;
    const auto caisse = caissePrete(etat, contexte, chemin);
    if (!caisse)
        return;
    contexte.parametre(QStringLiteral("balance"), QStringLiteral("port"), balance.port(), Ecrire);
    contexte.parametre(QStringLiteral("balance"), QStringLiteral("protocole"),
                       QStringLiteral("w-stx"), Ecrire);
    ouvrirCaisse(*caisse);
    QLineEdit* afficheur = afficheurDe(*caisse);
    Chronometre chronometre;
    for (auto _ : etat) {
        afficheur->setText(QStringLiteral("0"));
        QApplication::processEvents();
        const QDeadlineTimer limite(2000);
        chronometre.demarrer();
        caisse->balanceClick();
        while (afficheur->text() != QStringLiteral("2.500") && !limite.hasExpired())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        etat.SetIterationTime(chronometre.arreter());
        if (limite.hasExpired()) {
            etat.SkipWithError("la balance simulée n'a pas répondu");
            break;
        }
    }
    etat.counters["mediane_ms"] = chronometre.medianeMillisecondes();
}

// A product of the generated catalogue whose code fits a label's five digits.
qint64 produitEtiquetable(QSqlDatabase& base) {
    QSqlQuery requete(base);
    return requete.exec(QStringLiteral("SELECT code FROM CONSOMMATIONS WHERE code < 100000 AND "
                                       "prix > 0 ORDER BY code LIMIT 1")) &&
                   requete.next()
               ? requete.value(0).toLongLong()
               : -1;
}

// The weight label of 1,234 kg of the product.
QString etiquettePoids(qint64 code) {
    const QString douze =
        QStringLiteral("21%1%2").arg(code, 5, 10, QLatin1Char('0')).arg(QStringLiteral("01234"));
    return douze + QString::number(cleEan13(douze));
}

void taperCode(QLineEdit* afficheur, const QString& code) {
    for (const QChar chiffre : code) {
        QKeyEvent touche(QEvent::KeyPress, Qt::Key_0 + chiffre.digitValue(), Qt::NoModifier,
                         QString(chiffre));
        QApplication::sendEvent(afficheur, &touche);
    }
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(afficheur, &entree);
}

qint64 nombreDeLignes(QSqlDatabase& base) {
    QSqlQuery requete(base);
    return requete.exec(QStringLiteral("SELECT count(*) FROM OPERATIONS")) && requete.next()
               ? requete.value(0).toLongLong()
               : 0;
}

void etiquetteLue(benchmark::State& etat, const QString& chemin) {
    ContexteApplication contexte;
    const auto caisse = caissePrete(etat, contexte, chemin);
    if (!caisse)
        return;
    const qint64 code = produitEtiquetable(contexte.BaseDonnees);
    if (code < 0) {
        etat.SkipWithError("aucun produit n'a un code d'étiquette");
        return;
    }
    const QString etiquette = etiquettePoids(code);
    QLineEdit* afficheur = afficheurDe(*caisse);
    auto* ruban = caisse->findChild<TicketDeCaisse*>(QStringLiteral("Ticket"));
    InsertionNue insertion(contexte);
    const qint64 avant = nombreDeLignes(contexte.BaseDonnees);
    Chronometre lecture;
    Chronometre brute;
    qint64 lues = 0;
    for (auto _ : etat) {
        if (lues++ % lignesParTicket == 0)
            ouvrirCaisse(*caisse);
        pauseEntrePressions(*ruban);
        lecture.demarrer();
        taperCode(afficheur, etiquette);
        QApplication::processEvents();
        etat.SetIterationTime(lecture.arreter());
        brute.demarrer();
        if (!insertion.inserer()) {
            etat.SkipWithError(qPrintable(insertion.erreur()));
            break;
        }
        brute.arreter();
    }
    if (!etat.error_occurred() && nombreDeLignes(contexte.BaseDonnees) - avant != 2 * lues)
        etat.SkipWithError("une étiquette n'a pas gardé sa ligne");
    etat.counters["mediane_etiquette_ms"] = lecture.medianeMillisecondes();
    etat.counters["mediane_insertion_ms"] = brute.medianeMillisecondes();
    etat.counters["rapport"] = lecture.medianeMillisecondes() / brute.medianeMillisecondes();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Objectif> objectifs{
        objectifCompteur("de la touche Balance au poids dans l'afficheur, balance simulée "
                         "répondant aussitôt, médiane",
                         "PeseeBalance", "mediane_ms", 5, "ms"),
        objectifCompteur("une étiquette de poids lue / une insertion brute, médianes",
                         "EtiquetteLue", "rapport", 1.5, "x", "mediane_insertion_ms"),
    };
    return executerBanc(argc, argv,
                        {"plixor_bench_peripheriques", BaseDuBanc::copie, true, objectifs,
                         [](const QString& copie) {
                             enregistrerBancCaisse("PeseeBalance", [copie](auto& etat) {
                                 peseeBalance(etat, copie);
                             });
                             enregistrerBancCaisse("EtiquetteLue", [copie](auto& etat) {
                                 etiquetteLue(etat, copie);
                             });
                             return QString();
                         }});
}
