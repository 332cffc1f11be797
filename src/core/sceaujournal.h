#pragma once

#include "core/empreinte.h"
#include "core/resultat.h"
#include "core/tablesjournal.h"

#include <QSqlDatabase>

// The seal of one table as the journal found it when it began: the number of rows, the
// sum of their amounts in cents, the key of the last row and a SHA-256 of the canonical
// text of every row in the table's order, each followed by a line feed.
class SceauTable {
public:
    explicit SceauTable(const TableJournalisee& table);

    void ajouter(const Enregistrement& ligne);
    // The seal as a row of the opening entry; the object is then spent.
    Enregistrement terminer();

private:
    const TableJournalisee& m_table;
    qint64 m_nombre = 0;
    qint64 m_centimes = 0;
    QString m_dernier;
    Sha256Progressif m_empreinte;
};

// Writes the journal's first entry, "ouverture": the seal of each kept table as it
// stands (zeros for a new shop). Called in the transaction that creates the journal.
Resultat<void> scellerJournal(QSqlDatabase& base);
