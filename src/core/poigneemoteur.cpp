/*
 * Unwraps the driver's handle into the raw SQLite connection, checking the variant's type name
 * before reading it as a pointer.
 */
#include "core/poigneemoteur.h"

#include <QSqlDriver>
#include <QVariant>

sqlite3* poigneeMoteur(const QSqlDatabase& base) {
    if (!base.driver())
        return nullptr;
    const QVariant poignee = base.driver()->handle();
    return qstrcmp(poignee.typeName(), "sqlite3*") == 0
               ? *static_cast<sqlite3* const*>(poignee.constData())
               : nullptr;
}
