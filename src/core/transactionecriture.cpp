#include "core/transactionecriture.h"

#include "core/requeteliee.h"
#include "core/tetejournal.h"

#include <QSqlQuery>

TransactionEcriture::TransactionEcriture(QSqlDatabase& base) : m_base(base) {
    if (!m_base.isOpen())
        m_erreur = texteBaseFermee();
    else
        m_ouverte = executer(QStringLiteral("BEGIN IMMEDIATE"));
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
    if (!executer(QStringLiteral("COMMIT")))
        return false;
    m_ouverte = false;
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
