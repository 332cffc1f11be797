#pragma once

#include "core/resultat.h"
#include "journal/clesignature.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// An archive of the journal for one period: a ZIP holding the period's entries
// (journal.txt, one entry per line as the canonical text of its JOURNAL row), the closings
// of the period (clotures.txt, likewise), the shop's public key (cle-publique.pem), and
// a manifest (manifeste.json) naming the first and last entries and the SHA-256 of each
// file, signed by the shop's key (manifeste.sig, the signature in hexadecimal).
namespace archive {
inline const QString journal = QStringLiteral("journal.txt");
inline const QString clotures = QStringLiteral("clotures.txt");
inline const QString clePublique = QStringLiteral("cle-publique.pem");
inline const QString manifeste = QStringLiteral("manifeste.json");
inline const QString signature = QStringLiteral("manifeste.sig");
} // namespace archive

// The period AAAA or AAAA-MM as the start the moments of its entries share; nothing when
// the text is neither.
std::optional<QString> periodeArchive(const QString& texte);

struct ArchiveEcrite {
    QString fichier;
    qint64 entrees = 0;
    QString empreinteCle; // the fingerprint of the public key that checks it
};

// Writes the archive of `periode` (see periodeArchive) into the folder `dossier`, as
// journal-PERIODE.zip; an archive already there is never replaced.
Resultat<ArchiveEcrite> archiverJournal(QSqlDatabase& base, const QString& periode,
                                        const QString& dossier, const CleSignature& cle);
