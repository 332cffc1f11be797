#include "core/reelcourt.h"

#include <QByteArray>
#include <QLocale>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

// The journal's entries hold reals as Qt wrote them; every new text must be the same.
std::string texteQt(double valeur) {
    return QByteArray::number(valeur, 'g', QLocale::FloatingPointShortest).toStdString();
}

std::string texteCourt(double valeur) {
    std::string texte;
    ajouterReelLePlusCourt(texte, valeur);
    return texte;
}

} // namespace

TEST(ReelLePlusCourt, WritesWhatQtWrites) {
    const double bornes[] = {0.0,
                             -0.0,
                             1,
                             10,
                             1000,
                             10000,
                             100000,
                             1e15,
                             1.5e16,
                             0.1,
                             0.0001,
                             0.000123,
                             1e-5,
                             -38.85,
                             12.345,
                             1e21,
                             1e100,
                             1e-100,
                             5e-324,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double valeur : bornes)
        EXPECT_EQ(texteCourt(valeur), texteQt(valeur)) << texteQt(valeur);

    QRandomGenerator hasard(20261213);
    for (int i = 0; i < 100000; ++i) {
        // Prices and quantities as a till stores them, then any double at all.
        const double prix = double(qint64(hasard.bounded(2000000)) - 1000000) / 100.0;
        const double quantite = double(hasard.bounded(100000)) / 1000.0 * prix;
        const double quelconque = std::bit_cast<double>(hasard.generate64());
        const double grandeur = std::ldexp(1.0 + hasard.generateDouble(), hasard.bounded(-70, 70));
        for (const double valeur : {prix, quantite, quelconque, grandeur, std::round(grandeur)})
            ASSERT_EQ(texteCourt(valeur), texteQt(valeur)) << texteQt(valeur);
    }
}
