/*
 * Builds a signed ZIP archive of one period of the journal. periodeArchive checks the period's
 * text. archiverJournal reads the period's entries and the closings that name the period, and
 * turns each list into a text file. It then hashes every file into a manifest that names the first
 * and last entries, signs the manifest with the shop's key, and writes the ZIP. The manifest is
 * built from the same contents that go into the ZIP, so the signature covers the hashes of exactly
 * the files written.
 */
#include "journal/archivejournal.h"

#include "core/empreinte.h"
#include "core/tablesjournal.h"
#include "journal/fichierzip.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// An entry's sequence number and fingerprint, which pin one end of the period in the manifest.
QJsonObject bout(const Enregistrement& entree) {
    return {{QStringLiteral("sequence"), entree.valeur(QStringLiteral("sequence")).toLongLong()},
            {QStringLiteral("empreinte"), entree.valeur(QStringLiteral("empreinte")).toString()}};
}

// An empty list gives an empty file rather than a lone newline; otherwise the canonical text is
// followed by one final newline.
QByteArray texteFichier(const QList<Enregistrement>& entrees) {
    return entrees.isEmpty() ? QByteArray()
                             : (texteCanonique(entrees) + QLatin1Char('\n')).toUtf8();
}

QByteArray manifeste(const QString& periode, const QList<Enregistrement>& entrees,
                     const FichiersZip& fichiers) {
    QJsonObject empreintes;
    for (const auto& [nom, contenu] : fichiers)
        empreintes.insert(nom, empreinteSha256(contenu));
    // constFirst and constLast need a non-empty list; archiverJournal refuses a period with no
    // entry before it gets here.
    const QJsonObject racine{{QStringLiteral("periode"), periode},
                             {QStringLiteral("entrees"), entrees.size()},
                             {QStringLiteral("premiere"), bout(entrees.constFirst())},
                             {QStringLiteral("derniere"), bout(entrees.constLast())},
                             {QStringLiteral("fichiers"), empreintes}};
    return QJsonDocument(racine).toJson(QJsonDocument::Indented);
}

} // namespace

std::optional<QString> periodeArchive(const QString& texte) {
    // A four-digit year alone, or followed by a dash and a two-digit month from 01 to 12; a
    // one-digit month or month 13 is refused.
    static const QRegularExpression forme(QStringLiteral("^\\d{4}(-(0[1-9]|1[0-2]))?$"));
    if (!forme.match(texte).hasMatch())
        return std::nullopt;
    return texte;
}

Resultat<ArchiveEcrite> archiverJournal(QSqlDatabase& base, const QString& periode,
                                        const QString& dossier, const CleSignature& cle) {
    using R = Resultat<ArchiveEcrite>;
    QString erreur;
    // The pattern is the period followed by a dash. For a year it takes every month's moments, and
    // for a month every day's.
    const auto entrees =
        lireLignes(base, QStringLiteral("JOURNAL"), QStringLiteral("moment LIKE ?"),
                   {periode + QStringLiteral("-%")}, erreur);
    // A closing is written once its period is over: it is found by the period it closes.
    const auto clotures = lireLignes(base, QStringLiteral("JOURNAL"),
                                     QStringLiteral("evenement = 'cloture' AND cle LIKE ?"),
                                     {periode + QStringLiteral("%")}, erreur);
    // Both reads share `erreur`, and a failure in either one fails the whole archive.
    if (!entrees || !clotures)
        return R::echec(QStringLiteral("Le journal n'a pas pu être lu : ") + erreur);
    if (entrees->isEmpty())
        return R::echec(QStringLiteral("Le journal n'a aucune entrée en %1.").arg(periode));
    const QByteArray publique = cle.clePublique();
    const FichiersZip contenus{{archive::journal, texteFichier(*entrees)},
                               {archive::clotures, texteFichier(*clotures)},
                               {archive::clePublique, publique}};
    // The manifest hashes these three files only. The manifest and its signature are added to the
    // ZIP afterwards, since they cannot cover themselves.
    const QByteArray texteManifeste = manifeste(periode, *entrees, contenus);
    const QByteArray signature = cle.signer(texteManifeste);
    // signer gives an empty array when OpenSSL fails to sign.
    if (signature.isEmpty())
        return R::echec(QStringLiteral("Le manifeste de l'archive n'a pas pu être signé."));
    const QString fichier = QDir(dossier).filePath(QStringLiteral("journal-%1.zip").arg(periode));
    const QString echec =
        ecrireZip(fichier, contenus + FichiersZip{{archive::manifeste, texteManifeste},
                                                  {archive::signature, signature.toHex() + '\n'}});
    if (!echec.isEmpty())
        return R::echec(echec);
    // The file written, the number of entries and the public key's fingerprint, for the user to
    // compare.
    return {{fichier, entrees->size(), empreinteCle(publique)}, {}, false};
}
