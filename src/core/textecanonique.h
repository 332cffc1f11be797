#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>
#include <string>

// A row as the journal records it: its table and its fields in the table's own column
// order. Its canonical text is one line, the table's name then each field as
// `name=value`, separated by single blanks: null is `null`, an integer its digits, a
// real the shortest text that reads back to the same double and always with a point or
// an exponent (so 5 stored as a real is `5.0`, not `5`), a text in double quotes with
// `"`, `\` and control characters escaped. A change below a cent, or a number stored as
// a text, gives another text. A column added to its table after the journal began
// (OPERATIONS.codebete) is left out while null, so an older entry, which lacks it, reads
// as the row with that column null.
struct Enregistrement {
    QString table;
    QList<QPair<QString, QVariant>> champs;

    QVariant valeur(const QString& nom) const;
    void changer(const QString& nom, const QVariant& valeur);
    bool operator==(const Enregistrement&) const = default;
};

QString valeurCanonique(const QVariant& valeur);
// Whether the field `nom` of a row of `table` is left out of its text: a column added
// after the journal began, while null.
bool colonneTardiveVide(QAnyStringView table, QAnyStringView nom, bool nulle);
// The pieces of a canonical text, appended in UTF-8, for a reader that builds a row's
// text from the engine's own values: a field's ` name=`, then its value.
void ajouterChampCanonique(std::string& sortie, QByteArrayView nom);
void ajouterEntierCanonique(std::string& sortie, qint64 valeur);
void ajouterReelCanonique(std::string& sortie, double valeur);
void ajouterTexteCanonique(std::string& sortie, QByteArrayView utf8);
void ajouterNulCanonique(std::string& sortie);
// `champNul`, when given, is written as null whatever the row holds.
QString texteCanonique(const Enregistrement& enregistrement, const QString& champNul = {});
// Several rows, one line each.
QString texteCanonique(const QList<Enregistrement>& enregistrements);

// Reads back what texteCanonique wrote; nothing when the text is not of that form.
std::optional<QList<Enregistrement>> lireEnregistrements(const QString& texte);
