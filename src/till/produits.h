#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// One product of the catalogue as the till shows it.
struct Produit {
    QVariant code;
    QString libelle;
    QVariant prix;
    QVariant tauxTva;
    QVariant mesure;
};

// The families of the catalogue, each once, in the shop's alphabetical order. Nothing
// when the query fails.
QStringList familles(QSqlDatabase& base);

// The products of one family in the catalogue's own order; nothing when the query fails.
std::optional<QList<Produit>> produitsDeFamille(QSqlDatabase& base, const QString& famille);

// The product of code `code`, whatever its family (the first stored when two share it);
// nothing when there is none or the query fails.
std::optional<Produit> produitDeCode(QSqlDatabase& base, qint64 code);

// The product tag "12,5 €ht | kg | 3 | 5,5": price, unit, code and VAT rate, the price
// followed by " €ht", fields joined by " | "; a null value gives an empty field.
QString etiquetteProduit(const Produit& produit);

// The caption of a product button: one word a line.
QString captionProduit(const QString& libelle);
