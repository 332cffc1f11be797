/*
 * Runs a windowed benchmark program on a scratch copy of the reference database. It selects the
 * offscreen platform unless one is already set and silences that platform's warnings. It then uses
 * a temporary settings folder and builds a `QApplication`. After the benchmark arguments are
 * parsed it builds or reuses the reference database, copies it into a `BaseTravail`, and lets
 * `preparer` register the benchmarks. The runs happen while the copy still exists. `modifierBase`
 * opens a file on its own connection for writes done during set-up.
 */
#include "bancfenetres.h"

#include "basereference.h"
#include "basetravail.h"
#include "core/shopdatabase.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

int echec(const char* programme, const QString& erreur) {
    std::fprintf(stderr, "%s : %s\n", programme, qPrintable(erreur));
    return 1;
}

QtMessageHandler gestionnaireQt = nullptr;

// The offscreen platform says at every window shown that it cannot raise it or pass on
// its size hints: no news for a benchmark, and it would bury the figures.
void taireNotesPlateforme(QtMsgType type, const QMessageLogContext& contexte,
                          const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    gestionnaireQt(type, contexte, message);
}

} // namespace

int executerBancFenetres(int argc, char** argv, const char* programme,
                         const std::vector<Objectif>& objectifs,
                         const std::function<QString(const QString& copie)>& preparer) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application exists, so its warnings issued at start-up are filtered
    // too.
    gestionnaireQt = qInstallMessageHandler(taireNotesPlateforme);
    const QTemporaryDir reglages;
    if (!reglages.isValid())
        return echec(programme, QStringLiteral("dossier temporaire impossible à créer"));
    qputenv("PLIXOR_WINDOWS_DIR", reglages.path().toLocal8Bit());
    // Declared after `reglages` and before `copie`, so it is destroyed after the copy and before
    // the settings folder.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QString erreur;
    const QString reference = baseReference(lignesDuBanc(), &erreur);
    if (reference.isEmpty())
        return echec(programme, erreur);
    // Lives until `executerBancFenetres` returns, so the file stays on disk for every run and is
    // removed afterwards.
    const BaseTravail copie(reference);
    // `preparer` is called only when the copy succeeded; otherwise the copy's own error is
    // reported.
    erreur = copie.erreur().isEmpty() ? preparer(copie.chemin()) : copie.erreur();
    if (!erreur.isEmpty())
        return echec(programme, erreur);
    executerAvecObjectifs(objectifs);
    benchmark::Shutdown();
    return 0;
}

QString modifierBase(const QString& chemin,
                     const std::function<QString(QSqlDatabase& base)>& ecrire) {
    const QString connexion = QStringLiteral("preparation");
    QString erreur = ouvrirBase(connexion, chemin, false);
    if (erreur.isEmpty()) {
        QSqlDatabase base = QSqlDatabase::database(connexion, false);
        erreur = ecrire(base);
        base.close();
    }
    QSqlDatabase::removeDatabase(connexion);
    return erreur;
}
