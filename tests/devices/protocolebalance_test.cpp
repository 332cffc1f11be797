/*
 * Tests protocoleBalance, which finds a protocol by name, then each protocol's reading of an
 * answer without its final byte into a state and a weight in grams. It also checks each protocol's
 * request and serial line settings, and the text quantitePesee and messagePesee give for a
 * reading. enq answers in whole grams, w in kilograms with three decimals, and w-stx needs a
 * leading STX, with a status byte after '?'.
 */
#include "devices/pesee.h"
#include "devices/protocolebalance.h"

#include <gtest/gtest.h>

namespace {

struct Cas {
    const char* protocole;
    QByteArray reponse; // without its final byte
    EtatPesee etat;
    qint64 grammes;
};

} // namespace

TEST(ProtocoleBalance, EachAnswerOfEachProtocol) {
    const QByteArray stx(1, 0x02);
    const Cas cas[] = {
        {"enq", "01234", EtatPesee::stable, 1234},
        {"enq", "0", EtatPesee::stable, 0},
        {"enq", "-00120", EtatPesee::sousZero, 0},
        {"enq", QByteArray(1, 0x15), EtatPesee::enMouvement, 0},
        {"enq", "12a4", EtatPesee::illisible, 0},
        {"enq", "", EtatPesee::illisible, 0},
        {"w", "  1.234 kg", EtatPesee::stable, 1234},
        {"w", "12.005kg", EtatPesee::stable, 12005},
        {"w", "? 1.234 kg", EtatPesee::enMouvement, 0},
        {"w", "M  1.234 kg", EtatPesee::enMouvement, 0},
        {"w", " -0.120 kg", EtatPesee::sousZero, 0},
        {"w", "  1.23 kg", EtatPesee::illisible, 0},
        {"w", "  1.234 lb", EtatPesee::illisible, 0},
        {"w", "\x01\xff", EtatPesee::illisible, 0},
        {"w-stx", stx + "01.234", EtatPesee::stable, 1234},
        {"w-stx", stx + "00.000", EtatPesee::stable, 0},
        {"w-stx", stx + "?" + char(0x61), EtatPesee::enMouvement, 0},
        {"w-stx", stx + "?" + char(0x62), EtatPesee::surcharge, 0},
        {"w-stx", stx + "?" + char(0x64), EtatPesee::sousZero, 0},
        {"w-stx", stx + "?" + char(0x68), EtatPesee::illisible, 0},
        {"w-stx", "01.234", EtatPesee::illisible, 0},
        {"w-stx", stx + "1,234", EtatPesee::illisible, 0},
    };
    for (const Cas& c : cas) {
        const ProtocoleBalance* protocole = protocoleBalance(QLatin1String(c.protocole));
        ASSERT_NE(protocole, nullptr) << c.protocole;
        const Pesee pesee = protocole->lire(c.reponse);
        EXPECT_EQ(pesee.etat, c.etat) << c.protocole << " " << c.reponse.toHex().constData();
        EXPECT_EQ(pesee.grammes, c.grammes) << c.protocole << " " << c.reponse.toHex().constData();
    }
}

TEST(ProtocoleBalance, RequestsAndLineSettings) {
    // Found from "ENQ" although the cases use "enq", so the name lookup ignores case here.
    const ProtocoleBalance* enq = protocoleBalance(QStringLiteral("ENQ"));
    ASSERT_NE(enq, nullptr);
    EXPECT_EQ(enq->requete, QByteArray(1, 0x05));
    EXPECT_EQ(enq->bauds, 4800);
    EXPECT_EQ(enq->bitsDonnees, 8);
    EXPECT_EQ(enq->parite, 'O');
    EXPECT_EQ(enq->fin, 0x1E);
    for (const char* nom : {"w", "w-stx"}) {
        const ProtocoleBalance* w = protocoleBalance(QLatin1String(nom));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->requete, QByteArrayLiteral("W"));
        EXPECT_EQ(w->bauds, 9600);
        EXPECT_EQ(w->bitsDonnees, 7);
        EXPECT_EQ(w->parite, 'E');
        EXPECT_EQ(w->fin, '\r');
    }
    EXPECT_EQ(protocoleBalance(QStringLiteral("x")), nullptr);
}

// The display takes the weight as sent, to the gramme, and only a steady one above zero.
TEST(ProtocoleBalance, TheQuantityKeyedFromAReading) {
    // Grams become kilograms with three decimals and a dot; a zero or moving reading gives no
    // quantity.
    EXPECT_EQ(quantitePesee({EtatPesee::stable, 1234}), QStringLiteral("1.234"));
    EXPECT_EQ(quantitePesee({EtatPesee::stable, 500}), QStringLiteral("0.500"));
    EXPECT_EQ(quantitePesee({EtatPesee::stable, 12005}), QStringLiteral("12.005"));
    EXPECT_EQ(quantitePesee({EtatPesee::stable, 0}), std::nullopt);
    EXPECT_EQ(quantitePesee({EtatPesee::enMouvement, 1234}), std::nullopt);
    EXPECT_EQ(messagePesee({EtatPesee::stable, 0}), QString::fromUtf8("La balance indique zéro."));
}
