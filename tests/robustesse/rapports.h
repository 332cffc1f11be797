#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What a till helper reports on its standard output, one line each, written once the call
// it reports has returned, so that a report is never ahead of the database:
//   pret                              the start-up is done
//   ligne ID                          a sale line is kept
//   supprimee ID                      a sale line was taken off by the cancel key
//   facture NUMERO TOTALHT            an invoice is written (total in cents)
//   lettrage NUMERO FACTURE ID...     invoices and payments share a matching number
//   erreur TEXTE                      what the user would have been told

struct FactureRapportee {
    QString numero;
    qint64 totalHt = 0;
};

struct LettrageRapporte {
    QString numero;
    QString facture;
    QList<qint64> paiements;
};

struct Rapports {
    bool pret = false;
    QList<qint64> lignes;
    QList<qint64> supprimees;
    QList<FactureRapportee> factures;
    QList<LettrageRapporte> lettrages;
    QStringList erreurs;

    // The lines reported kept and not taken off since.
    QList<qint64> lignesGardees() const;
};

// Writes one report line in one call, straight to the standard output.
void rapporter(const QString& ligne);

// Reads the complete lines of `sortie`; a line cut by the end of the process is ignored.
Rapports lireRapports(const QByteArray& sortie);
