// The program's start-up in a process of its own, for the fault tests, which may run it
// as another user:  essaidemarrage demarrer|vendre PROGRAM_FOLDER SETTINGS_FOLDER
// Both modes print the outcome of the start-up, one "key: value" line each; "vendre"
// then adds sale lines to a ticket until a stop signal, printing each line's id once it
// is kept, and ends as the program does.
//   essaidemarrage verrouiller DATABASE
// holds a write transaction open on a database, as another program would, until its
// standard input is closed.
#include "core/contexteapplication.h"
#include "core/demarrage.h"
#include "core/operations.h"
#include "core/surveillancesignaux.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTimer>
#include <cstdio>

namespace {

void afficher(const char* cle, const QString& valeur) {
    std::printf("%s: %s\n", cle, valeur.toUtf8().constData());
    std::fflush(stdout);
}

void vendre(ContexteApplication& contexte) {
    if (AjouterOperation(contexte, 1, -12.5, QString(), QStringLiteral("Boeuf\n1 kg"), tauxReduit)
            .reussi())
        afficher("ligne", QString::number(contexte.LignesAjoutees.constFirst()));
}

int verrouiller(const QString& chemin) {
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        base.setDatabaseName(chemin);
        QSqlQuery requete(base);
        if (!base.open() || !requete.exec(QStringLiteral("BEGIN IMMEDIATE")) ||
            !requete.exec(QStringLiteral("INSERT INTO CLIENTS (numero) VALUES (2)")))
            return 1;
        afficher("verrou", QStringLiteral("pris"));
        while (std::getchar() != EOF) {
        }
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "verrouiller") == 0)
        return verrouiller(QString::fromLocal8Bit(argv[2]));
    if (argc != 4)
        return 2;
    qputenv("PLIXOR_WINDOWS_DIR", argv[3]);
    QCoreApplication application(argc, argv);
    ContexteApplication contexte(
        {QString::fromLocal8Bit(argv[2]), QStringLiteral("plixor_boucherie")});
    const ResultatDemarrage resultat = demarrer(contexte);
    afficher("base", resultat.cheminBase);
    afficher("ouverte", contexte.baseOuverte() ? QStringLiteral("oui") : QStringLiteral("non"));
    for (const QString& message : resultat.messages())
        afficher("message", message);
    if (qstrcmp(argv[1], "vendre") != 0)
        return 0;

    SurveillanceSignaux signaux;
    QObject::connect(&signaux, &SurveillanceSignaux::arretDemande, &application,
                     &QCoreApplication::quit);
    contexte.DateTicket = QDateTime::currentDateTime();
    QTimer caisse;
    QObject::connect(&caisse, &QTimer::timeout, &application, [&contexte] { vendre(contexte); });
    caisse.start(0);
    return application.exec();
}
