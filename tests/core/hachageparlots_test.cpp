#include "core/empreinte.h"
#include "core/hachageparlots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string texteNumero(int i) {
    return "ligne " + std::to_string(i) + std::string(size_t(i % 97), 'x');
}

// Feeds `nombre` texts, each hashed whole and from its fifth byte; `arret`, when not
// negative, is the item at which the handler stops.
std::vector<int> traiter(int nombre, int arret) {
    std::vector<int> vus;
    HachageParLots<int> lots([&](const HachageParLots<int>::Lot& lot) {
        for (size_t j = 0; j < lot.elements.size(); ++j) {
            const int i = lot.elements[j];
            const std::string texte = texteNumero(i);
            EXPECT_EQ(lot.resumes[2 * j], sha256Morceaux({QByteArrayView(texte)})) << i;
            EXPECT_EQ(lot.resumes[2 * j + 1], sha256Morceaux({QByteArrayView(texte).sliced(4)}));
            vus.push_back(i);
            if (i == arret)
                return false;
        }
        return true;
    });
    for (int i = 0; i < nombre; ++i) {
        const size_t debut = lots.courant().octets.size();
        lots.courant().octets += texteNumero(i);
        lots.hacherDepuis(debut);
        lots.hacherDepuis(debut + 4);
        lots.courant().elements.push_back(i);
        if (!lots.avancer())
            return vus;
    }
    lots.terminer();
    return vus;
}

} // namespace

// Every item comes back once, in order, with the hashes of its own spans, across
// several batches; once the handler stops, nothing more is handed over.
TEST(HachageParLots, HandsBackEveryItemInOrderUntilStopped) {
    for (const int nombre : {0, 1, 4095, 4096, 4097, 10000}) {
        const std::vector<int> vus = traiter(nombre, -1);
        ASSERT_EQ(int(vus.size()), nombre);
        for (int i = 0; i < nombre; ++i)
            ASSERT_EQ(vus[size_t(i)], i);
    }
    for (const int arret : {0, 4095, 5000, 9999}) {
        const std::vector<int> vus = traiter(10000, arret);
        ASSERT_FALSE(vus.empty());
        EXPECT_EQ(vus.back(), arret);
        EXPECT_EQ(int(vus.size()), arret + 1);
    }
}
