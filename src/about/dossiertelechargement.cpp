/*
 * Turns a local name from an update command into a file path inside the download folder, or into a
 * French refusal. segments rejects names that are absolute, carry a drive or climb with "..".
 * descendre creates the missing sub-folders one at a time and refuses any link on the way. The
 * canonical parent is then checked to lie under the canonical download folder before the file name
 * is added.
 */
#include "about/dossiertelechargement.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace {

CheminLocal refus(const QString& nom) {
    return {QString(), QStringLiteral("Nom local refusé : ") + nom};
}

// The name's folders and file name, or nothing when it climbs out or is not relative.
std::optional<QStringList> segments(const QString& nom) {
    // Besides absolute paths, a leading backslash and any ":" are refused, so names written with a
    // root or a drive the Windows way never get through.
    if (nom.trimmed().isEmpty() || QDir::isAbsolutePath(nom) || nom.startsWith(QLatin1Char('\\')) ||
        nom.contains(QLatin1Char(':')))
        return std::nullopt;
    // Both "/" and "\" split folders, so "a\..\b" is cut into a, .., b and the ".." test catches
    // it.
    static const QRegularExpression separateurs(QStringLiteral("[/\\\\]"));
    QStringList propres;
    for (const QString& segment : nom.split(separateurs, Qt::SkipEmptyParts)) {
        if (segment == QLatin1String(".."))
            return std::nullopt;
        if (segment != QLatin1String("."))
            propres.append(segment);
    }
    // A name made only of separators and ".", such as "./", leaves no file name to write to.
    if (propres.isEmpty())
        return std::nullopt;
    return propres;
}

// Walks down the folders of a name, making the missing ones, and never through a link.
bool descendre(QString& chemin, const QStringList& dossiers) {
    for (const QString& dossier : dossiers) {
        // Each level is tested before going deeper: an existing link refuses the name, a missing
        // folder is made, and a plain file in the way fails the isDir test.
        chemin += QLatin1Char('/') + dossier;
        const QFileInfo info(chemin);
        if (info.isSymLink())
            return false;
        if (!info.exists() && !QDir().mkdir(chemin))
            return false;
        if (!QFileInfo(chemin).isDir())
            return false;
    }
    return true;
}

} // namespace

CheminLocal cheminTelechargement(const QString& dossier, const QString& nom) {
    const std::optional<QStringList> parties = segments(nom);
    if (!parties)
        return refus(nom);
    // The canonical form resolves links in the download folder itself, so the prefix test below
    // compares like with like; it is empty when the folder does not exist.
    const QString racine = QFileInfo(dossier).canonicalFilePath();
    if (racine.isEmpty())
        return {QString(), QStringLiteral("Dossier de téléchargement introuvable")};
    QString chemin = racine;
    // Every part but the last is a folder: for "a/b/f.txt" descendre walks a, then b.
    if (!descendre(chemin, parties->mid(0, parties->size() - 1)))
        return refus(nom);
    const QString parent = QFileInfo(chemin).canonicalFilePath();
    // The added "/" keeps a sibling such as "/dl2" from passing as inside "/dl".
    if (parent != racine && !parent.startsWith(racine + QLatin1Char('/')))
        return refus(nom);
    const QString cible = parent + QLatin1Char('/') + parties->last();
    const QFileInfo info(cible);
    // A link or a folder already at the final name is refused; an existing plain file passes.
    if (info.isSymLink() || info.isDir())
        return refus(nom);
    return {cible, QString()};
}

bool memeDossier(const QString& demande, const QString& dossier) {
    const QString a = QFileInfo(demande).canonicalFilePath();
    // The empty test keeps two missing paths, which both canonicalize to empty, from counting as
    // the same folder.
    return !a.isEmpty() && a == QFileInfo(dossier).canonicalFilePath();
}
