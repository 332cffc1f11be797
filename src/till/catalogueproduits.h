#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// The product editor's reads and writes on the catalogue (CONSOMMATIONS), one product
// at a time, found by its code.

// One product's editable columns; a null column is a null QVariant.
struct FicheProduit {
    QVariant famille;
    QVariant libelle;
    QVariant prix;
    QVariant tauxTva;
    QVariant mesure;
};

// The five texts of the editor's fields, in the order of its text boxes.
struct SaisieProduit {
    QString famille;
    QString libelle;
    QString prix;
    QString tauxTva;
    QString mesure;
};

// A price or rate as typed: blanks around it, an optional sign, digits with one "." or
// "," as decimal mark ("12.5", "12,5", ",5", "13."). Anything else ("abc", "12x",
// "1 234", "1e3", "12,5 €") reads as no number. Empty text is not a number either: the
// caller writes null for it.
std::optional<double> lireNombreSaisi(const QString& texte);

// A VAT rate as typed in the editor: a number read as lireNombreSaisi reads it, from 0
// to 100 percent, with two decimals at most (rates are kept to the hundredth of a
// percent). Nothing for anything else, empty text included.
std::optional<double> lireTauxSaisi(const QString& texte);

// The product with this code; nothing when there is no such row or the query fails.
std::optional<FicheProduit> lireProduit(QSqlDatabase& base, qlonglong code);

// Writes the typed texts into the product with this code: an empty text stores null; a
// price or rate that reads as no number leaves that column as it was, the other columns
// are still written. False when the database refuses the write; a code with no row
// writes nothing and is not a failure.
bool enregistrerProduit(QSqlDatabase& base, qlonglong code, const SaisieProduit& saisie);

// Deletes the product with this code. Returns the database's reason when it refuses,
// empty on success (also when there was no such row).
QString supprimerProduit(QSqlDatabase& base, qlonglong code);

// The code for a new product: the highest code plus one, 1 for a catalogue without
// codes. Nothing when the catalogue cannot be read.
std::optional<qlonglong> prochainCodeProduit(QSqlDatabase& base);

// Adds a product holding only its code and family (an empty family is stored as null).
// False when the database refuses it.
bool ajouterProduit(QSqlDatabase& base, qlonglong code, const QString& famille);
