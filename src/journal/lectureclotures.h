#pragma once

#include "journal/totauxcloture.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The kinds of closing, as an entry's table field names them; its key is the period:
// "2026-12-13" for a day, "2026-12" for a month, "2026" for a year.
inline const QString clotureJour = QStringLiteral("JOUR");
inline const QString clotureMois = QStringLiteral("MOIS");
inline const QString clotureAnnee = QStringLiteral("ANNEE");

struct Cloture {
    qint64 sequence = 0;
    QString moment;
    QString genre;
    QString periode;
    TotauxCloture totaux;
};

// The closings of kind `genre` (of every kind when it is empty) whose period begins with
// `prefixe`, in the order they were written. Nothing when the journal cannot be read or
// holds a closing it cannot read back.
std::optional<QList<Cloture>> lireClotures(QSqlDatabase& base, const QString& genre,
                                           const QString& prefixe, QString& erreur);

// The last closing of kind `genre`, when there is one; `erreur` says why there is none
// when the journal could not be read.
std::optional<Cloture> derniereCloture(QSqlDatabase& base, const QString& genre, QString& erreur);
