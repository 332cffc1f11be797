#pragma once

#include "core/tetejournal.h"
#include "journal/etatattendu.h"

#include <QSqlDatabase>

#include <optional>

// Reads the journal from its first entry to its last: every sequence number, every
// hash, the link of each entry to the one before, and this machine's head found in it;
// meanwhile builds what each table should hold.
class ParcoursChaine {
public:
    ParcoursChaine();

    // The first fault found, in French; nothing when the chain is sound.
    std::optional<QString> parcourir(QSqlDatabase& base, const std::optional<TeteJournal>& tete);

    QList<EtatTable>& etats() { return m_etats; }
    qint64 entrees() const { return m_derniere.sequence; }
    const TeteJournal& derniere() const { return m_derniere; }

private:
    std::optional<QString> suivre(const EntreeJournal& entree);
    std::optional<QString> appliquer(const EntreeJournal& entree);
    void appliquerLigne(const Enregistrement& ligne, const EntreeJournal& entree,
                        Evenement evenement);
    EtatTable* etat(const QString& table);
    QString tamponDe(const Enregistrement& ligne, const TableJournalisee& table);

    QList<EtatTable> m_etats;
    TeteJournal m_derniere;
    QString m_tamponPrecedent;
};
