#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <optional>

// A statement prepared on an open database, forward-only where the engine allows other
// statements meanwhile, and executed with `valeurs`
// bound in order. Nothing when the database is closed or the statement fails; `erreur`
// (when given) then says why.
std::optional<QSqlQuery> executerRequete(const QSqlDatabase& base, const QString& instruction,
                                         const QVariantList& valeurs = {},
                                         QString* erreur = nullptr);

// Executes an already prepared statement again with `valeurs` bound in order; on failure
// `erreur` says why.
bool reexecuter(QSqlQuery& requete, const QVariantList& valeurs, QString& erreur);

// The id an `INSERT ... RETURNING id` just executed gave back, -1 when none; the
// statement is then finished, as a transaction commits only once its writes are.
qint64 idInsere(QSqlQuery& requete);

// The text of a SQL failure as the database engine tells it.
QString texteErreur(const QSqlQuery& requete);

// The message of a database that is not open.
QString texteBaseFermee();
