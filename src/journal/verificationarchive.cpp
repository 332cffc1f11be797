/*
 * Checks a journal archive read from a zip. It checks the manifest's signature against the public
 * key stored in the same archive, then each file's SHA-256 against the manifest. It then checks
 * the journal entries as a chain from the manifest's first entry to its last, with every hash
 * recomputed, and finally the closing entries' own hashes. The checks run in that order and stop
 * at the first fault. Once the signature has passed, the signing key's fingerprint is returned
 * alongside the result.
 */
#include "journal/verificationarchive.h"

#include "core/empreinte.h"
#include "core/journal.h"
#include "journal/archivejournal.h"
#include "journal/clesignature.h"
#include "journal/fichierzip.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

namespace {

// A field absent from the record becomes 0 or an empty string rather than an error; the recomputed
// hash then fails to match for such an entry.
EntreeJournal entreeDe(const Enregistrement& ligne) {
    const auto texte = [&ligne](const char* nom) {
        return ligne.valeur(QString::fromLatin1(nom)).toString();
    };
    return {ligne.valeur(QStringLiteral("sequence")).toLongLong(),
            texte("moment"),
            texte("evenement"),
            texte("nomtable"),
            texte("cle"),
            texte("donnees"),
            texte("precedent"),
            texte("empreinte")};
}

std::optional<QList<EntreeJournal>> lireEntrees(const QByteArray& contenu) {
    // endsWith converts to 1 or 0, so chopped drops exactly one trailing newline when there is
    // one, and a file ending in a newline yields no empty last record.
    const auto lignes =
        lireEnregistrements(QString::fromUtf8(contenu).chopped(contenu.endsWith('\n')));
    if (!lignes)
        return std::nullopt;
    QList<EntreeJournal> entrees;
    for (const Enregistrement& ligne : *lignes)
        entrees.append(entreeDe(ligne));
    return entrees;
}

// Only each entry's own hash is recomputed here; the links between entries are checked by
// defautChaine, and the closings file gets this check alone.
std::optional<QString> defautHash(const QList<EntreeJournal>& entrees, const QString& fichier) {
    for (const EntreeJournal& entree : entrees)
        if (empreinteEntree(entree) != entree.empreinte)
            return QStringLiteral("%1 : l'entrée n° %2 ne correspond plus à son empreinte.")
                .arg(fichier)
                .arg(entree.sequence);
    return std::nullopt;
}

std::optional<QString> defautChaine(const QList<EntreeJournal>& entrees,
                                    const QJsonObject& manifeste) {
    const QJsonObject premiere = manifeste.value(QStringLiteral("premiere")).toObject();
    const QJsonObject derniere = manifeste.value(QStringLiteral("derniere")).toObject();
    // An end matches when both its sequence and hash equal those the manifest records; a missing
    // manifest key reads as 0 or empty.
    const auto bout = [](const EntreeJournal& entree, const QJsonObject& attendu) {
        return entree.sequence == attendu.value(QStringLiteral("sequence")).toInteger() &&
               entree.empreinte == attendu.value(QStringLiteral("empreinte")).toString();
    };
    // An empty list fails here, which also keeps constFirst and constLast from running on it.
    if (entrees.isEmpty() || !bout(entrees.constFirst(), premiere) ||
        !bout(entrees.constLast(), derniere))
        return QStringLiteral(
            "Les entrées ne vont pas de la première à la dernière que le manifeste nomme.");
    // Example: entries 41 and 42 pass only if 42's precedent equals 41's empreinte; a gap such as
    // 41 then 43 fails, as does any reordering.
    for (qsizetype i = 1; i < entrees.size(); ++i)
        if (entrees[i].sequence != entrees[i - 1].sequence + 1 ||
            entrees[i].precedent != entrees[i - 1].empreinte)
            return QStringLiteral("L'entrée n° %1 ne suit pas l'entrée n° %2.")
                .arg(entrees[i].sequence)
                .arg(entrees[i - 1].sequence);
    return defautHash(entrees, archive::journal);
}

std::optional<QString> defautFichiers(const QMap<QString, QByteArray>& fichiers,
                                      const QJsonObject& empreintes) {
    // Every file except the manifest and the signature must be listed with its hash; an unlisted
    // file reads as an empty expected string and fails the comparison.
    for (auto fichier = fichiers.begin(); fichier != fichiers.end(); ++fichier) {
        if (fichier.key() == archive::manifeste || fichier.key() == archive::signature)
            continue;
        if (empreintes.value(fichier.key()).toString() != empreinteSha256(fichier.value()))
            return QStringLiteral("Le fichier « %1 » ne correspond pas au manifeste.")
                .arg(fichier.key());
    }
    // This second pass catches files the manifest names but the zip lacks.
    for (const QString& nom : empreintes.keys())
        if (!fichiers.contains(nom))
            return QStringLiteral("Le fichier « %1 » du manifeste manque.").arg(nom);
    return std::nullopt;
}

RapportArchive defaut(const QString& message, const QString& empreinte = {}) {
    return {false, message, empreinte};
}

} // namespace

RapportArchive verifierArchive(const QString& fichier) {
    QString erreur;
    const auto lus = lireZip(fichier, erreur);
    if (!lus)
        return defaut(erreur);
    QMap<QString, QByteArray> fichiers;
    for (const auto& [nom, contenu] : *lus)
        fichiers.insert(nom, contenu);
    const QByteArray publique = fichiers.value(archive::clePublique);
    const QByteArray texteManifeste = fichiers.value(archive::manifeste);
    // The signature is checked against the key carried inside the archive, so it binds the
    // manifest to that key. The fingerprint reported alongside lets a reader compare it with the
    // shop's own key.
    if (!signatureValide(publique, texteManifeste,
                         QByteArray::fromHex(fichiers.value(archive::signature).trimmed())))
        return defaut(QStringLiteral("La signature du manifeste n'est pas valide."));
    const QString empreinte = empreinteCle(publique);
    // Parsed only after the signature passes; text that is not a JSON object yields an empty
    // object, after which the file and end checks cannot match.
    const QJsonObject manifeste = QJsonDocument::fromJson(texteManifeste).object();
    std::optional<QString> faute =
        defautFichiers(fichiers, manifeste.value(QStringLiteral("fichiers")).toObject());
    // Both files are read even when a fault is already known. The later steps run only while faute
    // is empty, so entrees and clotures are dereferenced only when both were readable.
    const auto entrees = lireEntrees(fichiers.value(archive::journal));
    const auto clotures = lireEntrees(fichiers.value(archive::clotures));
    if (!faute && (!entrees || !clotures))
        faute = QStringLiteral("Les entrées de l'archive sont illisibles.");
    if (!faute)
        faute = defautChaine(*entrees, manifeste);
    if (!faute)
        faute = defautHash(*clotures, archive::clotures);
    if (faute)
        return defaut(*faute, empreinte);
    // entrees is not empty here, because defautChaine rejects an empty list.
    return {true,
            QStringLiteral("Archive intègre : %1 entrées, de la n° %2 à la n° %3.")
                .arg(entrees->size())
                .arg(entrees->constFirst().sequence)
                .arg(entrees->constLast().sequence),
            empreinte};
}
