/*
 * Runs one benchmark program from a `Banc` description. `executerBanc` points the settings at a
 * temporary folder, builds a console or windowed application, hands the arguments to Google
 * Benchmark, then calls `preparerEtExecuter`. That step picks the database the `Banc` asks for:
 * none, the cached reference, or a `BaseTravail` scratch copy. It then calls `preparer` on that
 * path and runs the benchmarks with their objectives. `modifierBase` gives set-up code a
 * short-lived connection to a database file.
 */
#include "banc.h"

#include "basereference.h"
#include "basetravail.h"
#include "core/shopdatabase.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

int echec(const char* programme, const QString& erreur) {
    std::fprintf(stderr, "%s : %s\n", programme, qPrintable(erreur));
    return 1;
}

// The handler that was in place before `taireNotesPlateforme`; it is set only when the program
// drives windows, and every message not silenced goes on to it.
QtMessageHandler gestionnaireQt = nullptr;

// The offscreen platform says at every window shown that it cannot raise it or pass on
// its size hints: no news for a benchmark, and it would bury the figures.
void taireNotesPlateforme(QtMsgType type, const QMessageLogContext& contexte,
                          const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    gestionnaireQt(type, contexte, message);
}

std::unique_ptr<QCoreApplication> application(int& argc, char** argv, bool fenetres) {
    if (!fenetres)
        return std::make_unique<QCoreApplication>(argc, argv);
    // A platform already chosen in the environment is kept; the variable must be set before the
    // `QApplication` below reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    gestionnaireQt = qInstallMessageHandler(taireNotesPlateforme);
    return std::make_unique<QApplication>(argc, argv);
}

// The set-up on the database the program runs on, then the runs.
QString preparerEtExecuter(const Banc& banc) {
    QString erreur;
    // With no database the path stays empty, and that empty path is what `preparer` receives.
    const QString reference =
        banc.base == BaseDuBanc::aucune ? QString() : baseReference(lignesDuBanc(), &erreur);
    if (banc.base != BaseDuBanc::aucune && reference.isEmpty())
        return erreur;
    // Held in an optional so the scratch copy lives until the runs below end; leaving this
    // function destroys it and removes its files.
    std::optional<BaseTravail> copie;
    if (banc.base == BaseDuBanc::copie)
        copie.emplace(reference);
    erreur = copie ? copie->erreur() : QString();
    if (erreur.isEmpty())
        erreur = banc.preparer(copie ? copie->chemin() : reference);
    if (erreur.isEmpty())
        executerAvecObjectifs(banc.objectifs);
    return erreur;
}

} // namespace

int executerBanc(int argc, char** argv, const Banc& banc) {
    // The folder and its variable must exist before the application is built, and they last until
    // the program returns.
    const QTemporaryDir reglages;
    if (!reglages.isValid())
        return echec(banc.programme, QStringLiteral("dossier temporaire impossible à créer"));
    qputenv("PLIXOR_WINDOWS_DIR", reglages.path().toLocal8Bit());
    const auto qt = application(argc, argv, banc.fenetres);
    // Runs after the application object, which takes `argc` by reference, so the benchmark library
    // only sees the arguments left over.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const QString erreur = preparerEtExecuter(banc);
    if (!erreur.isEmpty())
        return echec(banc.programme, erreur);
    benchmark::Shutdown();
    return 0;
}

QString modifierBase(const QString& chemin,
                     const std::function<QString(QSqlDatabase& base)>& travail) {
    const QString connexion = QStringLiteral("preparation");
    QString erreur = ouvrirBase(connexion, chemin, false);
    if (erreur.isEmpty()) {
        QSqlDatabase base = QSqlDatabase::database(connexion, false);
        erreur = travail(base);
        base.close();
    }
    // Called after the inner `base` handle has gone out of scope, so no handle still uses the
    // connection when it is removed.
    QSqlDatabase::removeDatabase(connexion);
    return erreur;
}
