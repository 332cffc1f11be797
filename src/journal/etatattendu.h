#pragma once

#include "core/journal.h"
#include "core/tablesjournal.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// What the tables should hold, as the journal's entries say: for every row an entry
// wrote, the hash of its expected canonical text (its stamp left null), the expected
// stamp, and the last entry that touched it.
struct Attendu {
    std::array<char, 16> resume{}; // empty for a row from before the journal
    QString tampon;                // the stamp expected, as canonical text
    qint64 sequence = 0;           // the last entry that touched the row
    qint64 creation = 0;           // the entry that wrote it, 0 for a row sealed at the opening
    bool supprime = false;
    bool avantJournal = false; // a row the opening sealed, stamped or removed since
    bool vu = false;
};

// The expected state of one table, by row key.
class EtatTable {
public:
    explicit EtatTable(const TableJournalisee& table) : m_table(&table) {}

    const TableJournalisee& table() const { return *m_table; }
    Attendu* trouver(const QString& cle);
    Attendu& creer(const QString& cle);
    // The same, for a table whose keys are integers.
    Attendu* trouver(qint64 cle);
    Attendu& creer(qint64 cle);
    // Calls `f(cle, attendu)` for every expected row.
    template <typename F> void parcourir(F&& f) const;
    // The opening seal's row for this table, and the rows it sealed that were removed
    // since, as they were removed.
    Enregistrement sceau;
    QList<Enregistrement> supprimesAvant;
    // The seal of a column an upgrade filled (empty when none), and the rows it covers
    // that were removed since, as they were removed.
    Enregistrement remplissage;
    QList<Enregistrement> retiresRemplis;

private:
    const TableJournalisee* m_table;
    // Integer keys, which the engine hands out from 1 upward, index a vector; a key far
    // beyond those seen goes to the hash.
    std::vector<std::optional<Attendu>> m_dense;
    QHash<qint64, Attendu> m_parEntier;
    QHash<QString, Attendu> m_parTexte;
};

template <typename F> void EtatTable::parcourir(F&& f) const {
    for (size_t cle = 0; cle < m_dense.size(); ++cle)
        if (m_dense[cle])
            f(QString::number(cle), *m_dense[cle]);
    for (auto it = m_parEntier.cbegin(); it != m_parEntier.cend(); ++it)
        f(QString::number(it.key()), it.value());
    for (auto it = m_parTexte.cbegin(); it != m_parTexte.cend(); ++it)
        f(it.key(), it.value());
}

// The hash a row is compared by: its canonical text with its stamp column null.
std::array<char, 16> resumeLigne(const Enregistrement& ligne, const TableJournalisee& table);
std::array<char, 16> resumeTexte(const QString& texteCanonique);
std::array<char, 16> resumeTexte(QByteArrayView texteCanonique);
// The same, from the SHA-256 of the text.
std::array<char, 16> resumeDe(const std::array<unsigned char, 32>& sha256);
// The row's stamp as canonical text ("null" when none or the table has no stamp).
QString tamponCanonique(const Enregistrement& ligne, const TableJournalisee& table);
const QString& tamponNul();
