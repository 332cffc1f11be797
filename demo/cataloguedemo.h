#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// A product of the demo shop, as the shop would type it into the product editor.
struct ProduitDemo {
    QString famille;
    QString libelle;
    QString prix;   // euros excluding VAT, as typed: "25,9"
    QString mesure; // "kg" or "pièce"
};

// The demo shop's catalogue: sixty products in nine families whose names carry accents,
// an apostrophe and double quotes, as a real shop's do.
QList<ProduitDemo> catalogueDemo();

// The families whose meat is sold with the code of the animal it was cut from.
bool familleTracee(const QString& famille);

// Writes the catalogue, codes from 1, through the product editor's own functions, every
// product at the VAT rate of food, 5,5 %. Returns the database's reason when it refuses
// a product, empty on success.
QString ecrireCatalogueDemo(QSqlDatabase& base);
