#pragma once

#include <QString>

#include <optional>

// The head of the journal as this machine last wrote or saw it: its last entry's
// sequence number and hash, kept in a file of the settings folder, one per database.
// Entries removed from the end of the chain show when the head is no longer found in it.
struct TeteJournal {
    qint64 sequence = 0;
    QString empreinte;
};

// The head's file for the database `cheminBase` in the settings folder `dossier`.
QString fichierTete(const QString& dossier, const QString& cheminBase);
std::optional<TeteJournal> lireTete(const QString& fichier);
bool ecrireTete(const QString& fichier, const TeteJournal& tete);

// Writes through the connection `connexion` move the head kept in `fichier` once they
// are committed.
void suivreTete(const QString& connexion, const QString& fichier);
// The entry just written on `connexion`, not committed yet.
void retenirEntree(const QString& connexion, const TeteJournal& tete);
// The transaction on `connexion` committed (`validee`) or rolled back.
void finirTransaction(const QString& connexion, bool validee);
