#include "basereference.h"

#include "core/shopdatabase.h"
#include "generation/generateurbase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

qint64 lignesDuBanc() {
    bool ok = false;
    const qint64 lignes = qEnvironmentVariable("PLIXOR_BENCH_LINES").toLongLong(&ok);
    return ok && lignes > 0 ? lignes : 1'000'000;
}

QString dossierBases() {
    const QString configure = qEnvironmentVariable("PLIXOR_BENCH_CACHE");
    return configure.isEmpty() ? QStringLiteral(PLIXOR_BENCH_DOSSIER) : configure;
}

// The generator's version and the schema's are part of the name, so a changed generator
// never reuses an old file and a new schema is not built into every copy of an old one;
// the database is built under another name and renamed once complete, so an interrupted
// build is never taken for a finished one.
QString baseReference(qint64 lignes, QString* erreur) {
    const QDir dossier(dossierBases());
    const QString chemin = dossier.filePath(QStringLiteral("boutique-%1-%2-v%3-s%4.mdb")
                                                .arg(lignes)
                                                .arg(graineParDefaut)
                                                .arg(versionGenerateur)
                                                .arg(versionSchema));
    if (QFileInfo(chemin).isFile())
        return chemin;
    if (!dossier.mkpath(QStringLiteral("."))) {
        if (erreur)
            *erreur = QStringLiteral("dossier %1 impossible à créer").arg(dossier.path());
        return {};
    }
    std::printf("Construction de la base de %lld lignes dans %s\n", lignes,
                qPrintable(QDir::toNativeSeparators(chemin)));
    std::fflush(stdout);
    const QString partiel = chemin + QStringLiteral(".partiel");
    ReglagesGeneration reglages;
    reglages.lignes = lignes;
    const auto bilan = genererBase(partiel, reglages, erreur);
    if (!bilan)
        return {};
    if (!QFile::rename(partiel, chemin)) {
        if (erreur)
            *erreur = QStringLiteral("%1 impossible à renommer").arg(partiel);
        return {};
    }
    std::printf("%s\n", qPrintable(decrireBilan(*bilan)));
    return chemin;
}
