/*
 * Begins a write transaction in the constructor with the dialect's begin statement, followed by
 * its lock statement when there is one. valider commits and then moves the journal's head; the
 * destructor rolls back anything left uncommitted.
 */
#include "core/transactionecriture.h"

#include "core/dialecte.h"
#include "core/requeteliee.h"
#include "core/tetejournal.h"

#include <QSqlQuery>

TransactionEcriture::TransactionEcriture(QSqlDatabase& base) : m_base(base) {
    if (!m_base.isOpen())
        m_erreur = texteBaseFermee();
    else
        m_ouverte = commencer(dialecte(m_base));
}

bool TransactionEcriture::commencer(const Dialecte& moteur) {
    if (!executer(moteur.debutEcriture))
        return false;
    if (moteur.verrouEcriture.isEmpty() || executer(moteur.verrouEcriture))
        return true;
    // A failed lock rolls back the transaction already begun. m_erreur keeps the lock's error,
    // since a successful ROLLBACK does not overwrite it.
    executer(QStringLiteral("ROLLBACK"));
    return false;
}

TransactionEcriture::~TransactionEcriture() {
    if (m_ouverte) {
        executer(QStringLiteral("ROLLBACK"));
        finirTransaction(m_base.connectionName(), false);
    }
}

bool TransactionEcriture::valider() {
    if (!m_ouverte)
        return false;
    // A failed COMMIT leaves m_ouverte true, so the destructor still rolls back and discards the
    // pending head.
    if (!executer(QStringLiteral("COMMIT")))
        return false;
    m_ouverte = false;
    // The head file is written only after the commit succeeds.
    finirTransaction(m_base.connectionName(), true);
    return true;
}

bool TransactionEcriture::executer(const QString& instruction) {
    QSqlQuery requete(m_base);
    if (requete.exec(instruction))
        return true;
    m_erreur = texteErreur(requete);
    return false;
}
