#pragma once

#include "core/resultat.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// The matching number after `plusGrand`, the highest one stored (null when none):
// "0000000" first, then one more, on seven digits, cut to its last seven.
QString lettrageSuivant(const QVariant& plusGrand);

// "Valider le paiement avec les factures sélectionnées": gives invoices `factures` (their
// numbers) and payments `paiements` (their ids) one common matching number, the one after
// the highest in FACTURES, and returns it. Written in one transaction, durable when this
// returns; should a row be matched already or be gone, nothing is written. With nothing
// chosen nothing is written and no number is given.
Resultat<QString> lettrer(QSqlDatabase& base, const QStringList& factures,
                          const QList<qint64>& paiements);
