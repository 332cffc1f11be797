/*
 * Tests lireCodeEtiquette on in-store EAN-13 codes, with natureParDefaut telling what each
 * two-digit prefix holds. The test also covers natureEtiquette, which reads a prefix setting, and
 * cleEan13. Accepted cases show the layout: "2100007012346" is prefix 21, product 00007 and value
 * 01234, followed by the check digit 6. A wrong check digit, 12 digits or a letter each give
 * cleFausse. A code outside the in-store range gives horsMagasin, and a prefix the lookup does not
 * know gives prefixeInconnu.
 */
#include "devices/etiquette.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// The settings' defaults, and "23" set to nothing.
std::optional<NatureEtiquette> natureParDefaut(const QString& prefixe) {
    // Only "21" (weight) and "22" (price) are known; any other prefix yields nullopt.
    const QMap<QString, NatureEtiquette> natures{{QStringLiteral("21"), NatureEtiquette::poids},
                                                 {QStringLiteral("22"), NatureEtiquette::prix}};
    if (!natures.contains(prefixe))
        return std::nullopt;
    return natures.value(prefixe);
}

struct Cas {
    const char* code;
    std::optional<RefusEtiquette> refus;
    NatureEtiquette nature;
    qint64 produit;
    qint64 valeur;
};

} // namespace

TEST(Etiquette, InStoreCodes) {
    const Cas cas[] = {
        {"2100007012346", std::nullopt, NatureEtiquette::poids, 7, 1234},
        {"2200007040995", std::nullopt, NatureEtiquette::prix, 7, 4099},
        {"2100099012347", std::nullopt, NatureEtiquette::poids, 99, 1234},
        {"2100007012345", RefusEtiquette::cleFausse, {}, 0, 0},
        {"210000701234", RefusEtiquette::cleFausse, {}, 0, 0},
        {"21000070123A6", RefusEtiquette::cleFausse, {}, 0, 0},
        {"4006381333931", RefusEtiquette::horsMagasin, {}, 0, 0},
        {"2300007012340", RefusEtiquette::prefixeInconnu, {}, 0, 0},
    };
    for (const Cas& c : cas) {
        const auto lu = lireCodeEtiquette(QLatin1String(c.code), natureParDefaut);
        if (c.refus) {
            ASSERT_TRUE(std::holds_alternative<RefusEtiquette>(lu)) << c.code;
            EXPECT_EQ(std::get<RefusEtiquette>(lu), *c.refus) << c.code;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Etiquette>(lu)) << c.code;
        const Etiquette& etiquette = std::get<Etiquette>(lu);
        EXPECT_EQ(etiquette.nature, c.nature) << c.code;
        EXPECT_EQ(etiquette.codeProduit, c.produit) << c.code;
        EXPECT_EQ(etiquette.valeur, c.valeur) << c.code;
        // The prefix kept is the code's first two characters.
        EXPECT_EQ(etiquette.prefixe, QLatin1String(c.code).first(2)) << c.code;
    }
}

TEST(Etiquette, TheMeaningOfAPrefixSetting) {
    // Spaces are trimmed and case is ignored, as " Poids " and "PRIX" show.
    EXPECT_EQ(natureEtiquette(QStringLiteral(" Poids ")), NatureEtiquette::poids);
    EXPECT_EQ(natureEtiquette(QStringLiteral("PRIX")), NatureEtiquette::prix);
    EXPECT_EQ(natureEtiquette(QStringLiteral("euros")), std::nullopt);
    // Weights 1 and 3 alternate from the left: 4·1 + 0·3 + 0·1 + 6·3 + 3·1 + 8·3 + 1·1 + 3·3 + 3·1
    // + 3·3 + 9·1 + 3·3 = 89, and (10 − 89 mod 10) mod 10 = 1.
    EXPECT_EQ(cleEan13(QStringLiteral("400638133393")), 1);
}
