#pragma once

#include "core/tetejournal.h"
#include "journal/etatattendu.h"

#include <QSqlDatabase>

#include <array>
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
    // `calculee` is the entry's hash worked out from its content; `resume`, when given,
    // the hash of its data.
    std::optional<QString> suivre(const EntreeOctets& entree, QByteArrayView empreinte,
                                  const std::array<char, 64>& calculee,
                                  const std::array<unsigned char, 32>* resume);
    std::optional<QString> appliquer(const EntreeOctets& entree,
                                     const std::array<unsigned char, 32>* resume);
    void appliquerLigne(const Enregistrement& ligne, qint64 sequence, Evenement evenement);
    bool appliquerTampon(QByteArrayView ligne, qint64 sequence);
    EtatTable* etat(QAnyStringView table);
    const QString& tamponPartage(QByteArrayView canonique);
    QString tamponDe(const Enregistrement& ligne, const TableJournalisee& table);

    // How a stamp line of each table begins (`OPERATIONS id=`) and goes on (` facture=`);
    // empty for a table whose rows are not stamped by an integer key.
    struct MotifTampon {
        QByteArray debut;
        QByteArray milieu;
    };

    QList<EtatTable> m_etats;
    QList<MotifTampon> m_motifs; // one per table, as m_etats
    TeteJournal m_derniere;      // its hash set once the whole chain is read
    std::array<char, 64> m_empreinte;
    QString m_tamponPrecedent;
    QByteArray m_tamponOctets;
};
