#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// One line of the traceability register: a sale line (or a credit note's line) that
// carries an animal code.
struct LigneRegistre {
    QString code;    // empty when the code could not be read from an older line's text
    QString moment;  // as stored, yyyy-MM-dd HH:mm:ss
    QString produit; // the first text line without the code; the whole line when unread
    QString quantite;
    QString unite;
    int client = 0;
    QString nom;
    QString facture; // empty while not invoiced
};

// The register of the days `debut` to `fin` included: the lines with a code, by code
// (whatever its case) then date, then the lines under "code illisible": older lines whose
// text carries something after the product's name but whose code could not be told apart.
// Lines sold without a code are not in it. With `code`, only that code's lines, whatever
// the case typed, answered from the index of codes.
std::optional<QList<LigneRegistre>> lireRegistre(QSqlDatabase& base, const QDate& debut,
                                                 const QDate& fin, const QString& code,
                                                 QString& erreur);
