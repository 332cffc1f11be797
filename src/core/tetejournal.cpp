#include "core/tetejournal.h"

#include "core/empreinte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <cstdio>

namespace {

struct Suivi {
    QString fichier;
    std::optional<TeteJournal> enAttente;
};

QMutex verrouSuivis;
QHash<QString, Suivi>& suivis() {
    static QHash<QString, Suivi> parConnexion;
    return parConnexion;
}

} // namespace

QString fichierTete(const QString& dossier, const QString& cheminBase) {
    const QString base = QFileInfo(cheminBase).absoluteFilePath();
    return QDir(dossier).filePath(
        QStringLiteral("journal-%1.tete").arg(empreinteSha256(base.toUtf8()).left(16)));
}

std::optional<TeteJournal> lireTete(const QString& fichier) {
    QFile lu(fichier);
    if (!lu.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList mots = QString::fromLatin1(lu.readAll()).simplified().split(QLatin1Char(' '));
    bool ok = false;
    const qint64 sequence = mots.value(0).toLongLong(&ok);
    if (!ok || mots.size() != 2 || mots[1].size() != 64)
        return std::nullopt;
    return TeteJournal{sequence, mots[1]};
}

// Written under a temporary name and renamed over the last head, so that a reader
// never sees half a head. Not synced: it moves at every write of the till, and a head
// lost in a power cut only weakens the next check, which then trusts the chain alone.
bool ecrireTete(const QString& fichier, const TeteJournal& tete) {
    const QString temporaire = fichier + QStringLiteral(".tmp");
    QFile ecrit(temporaire);
    if (!ecrit.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray texte =
        QStringLiteral("%1 %2\n").arg(tete.sequence).arg(tete.empreinte).toLatin1();
    // Every account of the shop's group moves the same head, as it writes the same database.
    const bool complet = ecrit.write(texte) == texte.size() &&
                         ecrit.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                              QFileDevice::ReadOther);
    ecrit.close();
    return complet && ::rename(QFile::encodeName(temporaire).constData(),
                               QFile::encodeName(fichier).constData()) == 0;
}

void suivreTete(const QString& connexion, const QString& fichier) {
    QMutexLocker verrou(&verrouSuivis);
    suivis()[connexion] = Suivi{fichier, std::nullopt};
}

void retenirEntree(const QString& connexion, const TeteJournal& tete) {
    QMutexLocker verrou(&verrouSuivis);
    const auto suivi = suivis().find(connexion);
    if (suivi != suivis().end())
        suivi->enAttente = tete;
}

void finirTransaction(const QString& connexion, bool validee) {
    std::optional<TeteJournal> tete;
    QString fichier;
    {
        QMutexLocker verrou(&verrouSuivis);
        const auto suivi = suivis().find(connexion);
        if (suivi == suivis().end())
            return;
        tete = std::exchange(suivi->enAttente, std::nullopt);
        fichier = suivi->fichier;
    }
    if (validee && tete)
        ecrireTete(fichier, *tete);
}
