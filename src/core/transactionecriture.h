#pragma once

#include <QSqlDatabase>
#include <QString>

struct Dialecte;

// One write transaction, taken at once (BEGIN IMMEDIATE on SQLite, the journal's lock on
// PostgreSQL): what is read inside it cannot change under it, since another copy of the
// program on the same database waits for the commit. Everything written inside it is rolled back
// unless `valider` succeeds.
class TransactionEcriture {
public:
    explicit TransactionEcriture(QSqlDatabase& base);
    ~TransactionEcriture();
    TransactionEcriture(const TransactionEcriture&) = delete;
    TransactionEcriture& operator=(const TransactionEcriture&) = delete;

    bool ouverte() const { return m_ouverte; }
    // Commits; the writes are on the disk when this returns true.
    bool valider();
    // Why the transaction could not begin or commit.
    const QString& erreur() const { return m_erreur; }

private:
    bool commencer(const Dialecte& moteur);
    bool executer(const QString& instruction);

    QSqlDatabase& m_base;
    bool m_ouverte = false;
    QString m_erreur;
};
