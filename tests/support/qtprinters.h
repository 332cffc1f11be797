/*
 * Overloads googletest's PrintTo hook so failing assertions show QString and QVariant values as
 * quoted text.
 */
#pragma once

#include <QString>
#include <QVariant>
#include <ostream>

// Readable failure messages for Qt values.
inline void PrintTo(const QString& texte, std::ostream* os) {
    *os << '"' << texte.toStdString() << '"';
}
inline void PrintTo(const QVariant& valeur, std::ostream* os) {
    *os << "QVariant(" << valeur.typeName() << ", \"" << valeur.toString().toStdString() << "\")";
}
