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

// The seal of a column that a schema upgrade added and filled in stored rows: the number
// of rows filled, the key of the table's last row then, and a SHA-256 over "key value" and
// a line feed for each row filled, in key order, the value as canonical text. Rows up to
// that key are checked against it on that column, not against the entries that wrote them.
class SceauRemplissage {
public:
    void ajouter(qint64 cle, const QVariant& valeur);
    Enregistrement terminer(const QString& table, const QString& colonne, qint64 dernier);

private:
    qint64 m_nombre = 0;
    Sha256Progressif m_empreinte;
};
