#pragma once

#include <QStringList>

// plixor_outils archiver AAAA-MM|AAAA DOSSIER [BASE]: writes the signed archive of the
// period's journal into DOSSIER and prints its name and the fingerprint of the shop's key.
// Exit status 0 when written, 2 otherwise.
int commandeArchiver(const QStringList& arguments);

// plixor_outils verifier-archive FICHIER: checks an archive's signature and every hash.
// Exit status 0 when sound, 1 when a fault is found, 2 when there is no such file.
int commandeVerifierArchive(const QStringList& arguments);
