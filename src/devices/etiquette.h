#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <variant>

// What the five value digits of an in-store label hold.
enum class NatureEtiquette {
    poids, // grammes
    prix   // cents, VAT included
};

// The meaning a setting gives a prefix: "poids" or "prix", any case; nothing otherwise.
std::optional<NatureEtiquette> natureEtiquette(const QString& reglage);

// An in-store EAN-13 label: 2 prefix digits, 5 digits of the product's code, 5 value
// digits, the check digit.
struct Etiquette {
    QString prefixe;
    qint64 codeProduit = 0;
    NatureEtiquette nature = NatureEtiquette::poids;
    qint64 valeur = 0;
};

enum class RefusEtiquette {
    cleFausse,      // the check digit does not match
    horsMagasin,    // a code of the maker's own range (first digit other than 2)
    prefixeInconnu, // no meaning set for the prefix
};

// The French message the till shows for a refused label.
QString messageRefus(RefusEtiquette refus);

// Reads thirteen digits. `natureDu` gives the meaning of a prefix ("21"), nothing when
// it has none.
using NatureDuPrefixe = std::function<std::optional<NatureEtiquette>(const QString& prefixe)>;
std::variant<Etiquette, RefusEtiquette> lireCodeEtiquette(const QString& code,
                                                          const NatureDuPrefixe& natureDu);

// The EAN-13 check digit of the first twelve digits of `code`.
int cleEan13(const QString& code);
