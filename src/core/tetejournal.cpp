#include "core/tetejournal.h"

#include "core/adressebase.h"

#include "core/empreinte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A short check of the head's two words, so that a head read while it was being
// rewritten, or torn by a power cut, is known as such and not taken for a changed chain.
QString controleTete(qint64 sequence, const QString& empreinte) {
    return empreinteSha256(QStringLiteral("%1 %2").arg(sequence).arg(empreinte).toLatin1()).left(8);
}

} // namespace

QString fichierTete(const QString& dossier, const QString& cheminBase) {
    // A PostgreSQL database is named by its URI wherever the program runs.
    const QString base = estAdressePostgresql(cheminBase)
                             ? cheminBase.trimmed()
                             : QFileInfo(cheminBase).absoluteFilePath();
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
    if (!ok || mots.size() < 2 || mots.size() > 3 || mots[1].size() != 64)
        return std::nullopt;
    // Heads written before the check was added hold the two words alone.
    if (mots.size() == 3 && mots[2] != controleTete(sequence, mots[1]))
        return std::nullopt;
    return TeteJournal{sequence, mots[1]};
}

// The head is one record of fixed length, rewritten in place at every write of the till:
// replacing the file by a rename makes the file system flush it to the disk each time,
// which would cost the till's press more than its own write. A head lost or torn in a
// power cut only weakens the next check, which then trusts the chain alone.
bool ecrireTete(const QString& fichier, const TeteJournal& tete) {
    const QByteArray texte = QStringLiteral("%1 %2 %3\n")
                                 .arg(tete.sequence, 20)
                                 .arg(tete.empreinte, controleTete(tete.sequence, tete.empreinte))
                                 .toLatin1();
    const int descripteur =
        ::open(QFile::encodeName(fichier).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0664);
    if (descripteur < 0)
        return false;
    // Every account of the shop's group moves the same head, as it writes the same database.
    struct stat etat {};
    const bool cree = ::fstat(descripteur, &etat) == 0 && etat.st_size == 0;
    bool complet = !cree || ::fchmod(descripteur, 0664) == 0;
    complet = complet &&
              ::pwrite(descripteur, texte.constData(), size_t(texte.size()), 0) == texte.size();
    complet =
        complet && (etat.st_size <= texte.size() || ::ftruncate(descripteur, texte.size()) == 0);
    return ::close(descripteur) == 0 && complet;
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
