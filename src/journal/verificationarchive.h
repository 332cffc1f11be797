#pragma once

#include <QString>

// An archive of the journal checked: the manifest's signature by the public key it
// carries, the SHA-256 of every file, and the chain of its entries, each hash computed
// again and linked to the one before, from the manifest's first entry to its last.
struct RapportArchive {
    bool integre = false;
    QString message;      // "Archive intègre : ...", or the first fault found
    QString empreinteCle; // the fingerprint of the key that signed it, when it did
};

RapportArchive verifierArchive(const QString& fichier);
