#include "devices/adresseimprimante.h"

#include <gtest/gtest.h>

namespace {

using Genre = AdresseImprimante::Genre;

struct Cas {
    const char* adresse;
    std::optional<Genre> genre; // none: refused
    const char* nom = "";
    // Stays 0 for files and serial ports, which carry no port.
    quint16 port = 0;
};

class AdresseImprimanteTest : public testing::TestWithParam<Cas> {};

} // namespace

TEST_P(AdresseImprimanteTest, TellsTheNetworkASerialPortAndAFileApart) {
    const Cas& cas = GetParam();
    const std::optional<AdresseImprimante> lue =
        lireAdresseImprimante(QString::fromUtf8(cas.adresse));
    // Acceptance must agree first; the fields are compared only for an address that was read.
    ASSERT_EQ(lue.has_value(), cas.genre.has_value()) << cas.adresse;
    if (!lue)
        return;
    EXPECT_EQ(lue->genre, *cas.genre) << cas.adresse;
    EXPECT_EQ(lue->nom, QString::fromUtf8(cas.nom));
    EXPECT_EQ(lue->port, cas.port);
}

INSTANTIATE_TEST_SUITE_P(
    Adresses, AdresseImprimanteTest,
    testing::Values(Cas{"127.0.0.1:9100", Genre::reseau, "127.0.0.1", 9100},
                    Cas{" imprimante.boutique:9100 ", Genre::reseau, "imprimante.boutique", 9100},
                    Cas{"/dev/usb/lp0", Genre::fichier, "/dev/usb/lp0"},
                    Cas{"/tmp/ticket:1.bin", Genre::fichier, "/tmp/ticket:1.bin"},
                    Cas{"ticket.bin", Genre::fichier, "ticket.bin"},
                    Cas{"/dev/ttyUSB0", Genre::serie, "/dev/ttyUSB0"},
                    Cas{"/dev/ttyS1", Genre::serie, "/dev/ttyS1"},
                    Cas{"/dev/pts/4", Genre::serie, "/dev/pts/4"},
                    Cas{"COM3", Genre::serie, "COM3"}, Cas{"", std::nullopt},
                    Cas{"   ", std::nullopt}, Cas{"imprimante:", std::nullopt},
                    Cas{":9100", std::nullopt}, Cas{"imprimante:0", std::nullopt},
                    Cas{"imprimante:70000", std::nullopt}, Cas{"imprimante:91a", std::nullopt}));
