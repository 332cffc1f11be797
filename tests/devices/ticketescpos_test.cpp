/*
 * Checks the receipt bytes that composerTicket builds for the shop's printer, and the line
 * wrapping in couperLignes that it relies on. The parameterised test lays one two-rate ticket out
 * at 32 and 48 columns. lignesImprimees strips the command bytes, so the printed text can be
 * compared line by line with the expected page, encoded through enPage. The same test then checks
 * the command bytes separately at the start, before the grand total and at the end. Separate tests
 * cover a shop without an address, the drawer-opening bytes and couperLignes on its own.
 */
#include "devices/coupurelignes.h"
#include "devices/cp858.h"
#include "devices/ticketescpos.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The printed text: the printer's commands taken out, one entry a line.
QList<QByteArray> lignesImprimees(const QByteArray& octets) {
    QByteArray texte;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        // ESC followed by '@' is skipped as two bytes, any other ESC command as three, and GS
        // commands as three. For example, "\x1Ba\x01" leaves nothing in texte. Text bytes are kept
        // as they are.
        if (octets[i] == '\x1B')
            i += octets.at(i + 1) == '@' ? 1 : 2;
        else if (octets[i] == '\x1D')
            i += 2;
        else
            texte.append(octets[i]);
    }
    // The ticket ends with a newline, so split leaves an empty last entry, which is dropped. With
    // no text at all, the single empty entry goes too and the list is empty.
    QList<QByteArray> lignes = texte.split('\n');
    lignes.removeLast();
    return lignes;
}

QList<QByteArray> enPage(const std::vector<const char*>& lignes) {
    QList<QByteArray> octets;
    for (const char* ligne : lignes)
        octets.append(enCp858(s(ligne)));
    return octets;
}

TicketAImprimer ticketDeuxTaux() {
    TicketAImprimer ticket;
    ticket.boutique.raisonSociale = s("Boucherie Lemaître");
    ticket.boutique.adresse = s("12 rue des Halles");
    ticket.boutique.codePostal = s("75001");
    ticket.boutique.ville = s("Paris");
    ticket.date = QDateTime(QDate(2026, 12, 13), QTime(10, 30, 5));
    // Each item holds its label and its computation joined by "\r\n". The expected pages show
    // these as separate printed lines, wrapped further when a part is wider than the paper.
    ticket.lignes = {s("Entrecôte maturée race Aubrac FR123\r\n"
                       "1,5 kg  x 25,9 €ht (€ht/ kg ) = 38,85 € ht"),
                     s("Côte de boeuf\r\n2 kg  x 19,6 €ht (€ht/ kg ) = 39,2 € ht")};
    // Worked totals from the expected page: 38,85 at 5,5% gives 2,13675, printed as 2,14; 39,2 at
    // 20% gives 7,84. TTC is 38,85 + 2,14 + 39,20 + 7,84 = 88,03.
    ticket.totaux.ajouter(38.85, tauxReduit);
    ticket.totaux.ajouter(39.2, TauxTVA::depuisCentiemes(2000));
    return ticket;
}

struct Cas {
    int colonnes;
    std::vector<const char*> lignes;
};

class TicketEscPosTest : public testing::TestWithParam<Cas> {};

} // namespace

// Long texts are wrapped at a blank, never cut short: nothing the till showed is lost.
TEST_P(TicketEscPosTest, LaysTheTicketOutOnThePapersWidth) {
    const QByteArray octets = composerTicket(ticketDeuxTaux(), GetParam().colonnes);
    EXPECT_EQ(lignesImprimees(octets), enPage(GetParam().lignes));
    // The literal is split after each "\x1B" because a hex escape swallows every following hex
    // digit, so "\x1Ba" would read as a single character.
    EXPECT_TRUE(octets.startsWith(QByteArray("\x1B@\x1Bt\x13\x1B"
                                             "a\x01\x1B"
                                             "E\x01",
                                             11)));
    EXPECT_TRUE(octets.contains(QByteArray("\x1B"
                                           "E\x01TOTAL TTC")));
    // The explicit length of 9 is needed because the bytes contain a NUL, where the const char*
    // constructor would stop.
    EXPECT_TRUE(octets.endsWith(QByteArray("\x1B"
                                           "E\x00\x1B"
                                           "d\x05\x1DV\x00",
                                           9)));
}

INSTANTIATE_TEST_SUITE_P(
    Largeurs, TicketEscPosTest,
    testing::Values(
        Cas{32,
            {"Boucherie Lemaître", "12 rue des Halles", "75001 Paris", "13/12/2026 10:30:05",
             "--------------------------------", "Entrecôte maturée race Aubrac", "FR123",
             "1,5 kg  x 25,9 €ht (€ht/ kg ) =", "38,85 € ht", "Côte de boeuf",
             "2 kg  x 19,6 €ht (€ht/ kg ) =", "39,2 € ht", "--------------------------------",
             "Total HT 5,5%            38,85 €", "TVA 5,5%                  2,14 €",
             "Total HT 20%             39,20 €", "TVA 20%                   7,84 €",
             "TOTAL TTC                88,03 €"}},
        Cas{48,
            {"Boucherie Lemaître", "12 rue des Halles", "75001 Paris", "13/12/2026 10:30:05",
             "------------------------------------------------",
             "Entrecôte maturée race Aubrac FR123", "1,5 kg  x 25,9 €ht (€ht/ kg ) = 38,85 € ht",
             "Côte de boeuf", "2 kg  x 19,6 €ht (€ht/ kg ) = 39,2 € ht",
             "------------------------------------------------",
             "Total HT 5,5%                            38,85 €",
             "TVA 5,5%                                  2,14 €",
             "Total HT 20%                             39,20 €",
             "TVA 20%                                   7,84 €",
             "TOTAL TTC                                88,03 €"}}));

// A shop that has not given its address prints no empty lines for it.
TEST(TicketEscPos, AShopWithoutAddressPrintsItsNameAlone) {
    TicketAImprimer ticket = ticketDeuxTaux();
    ticket.boutique.adresse.clear();
    ticket.boutique.codePostal.clear();
    ticket.boutique.ville.clear();
    const QList<QByteArray> lignes = lignesImprimees(composerTicket(ticket, 32));
    // Only the first two lines are compared: with the address fields empty, the date directly
    // follows the name.
    EXPECT_EQ(lignes.mid(0, 2), enPage({"Boucherie Lemaître", "13/12/2026 10:30:05"}));
}

TEST(TicketEscPos, TheDrawerPulseIsPinTwoFiftyMillisecondsOn) {
    // The length is given because the command contains a zero byte.
    EXPECT_EQ(ouvertureTiroir(), QByteArray("\x1Bp\x00\x19\xFA", 5));
}

TEST(CoupureLignes, CutsAtABlankOrInsideAWordLongerThanALine) {
    const struct {
        QByteArray texte;
        int colonnes;
        QList<QByteArray> lignes;
    } cas[] = {
        {"", 4, {""}},
        {"abcd", 4, {"abcd"}},
        {"abcd efgh", 4, {"abcd", "efgh"}},
        {"ab cd ef", 5, {"ab cd", "ef"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"a abcdefgh", 4, {"a", "abcd", "efgh"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(couperLignes(c.texte, c.colonnes), c.lignes) << c.texte.toStdString();
}
