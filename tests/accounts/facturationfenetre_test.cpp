/*
 * Drives invoicing, cancelling, reprinting and window placement through the accounts window. The
 * FenetreComptesTest helpers add rows, select list rows and press buttons; the tests then check
 * the database, the invoice preview and the rebuilt lists. SetUp creates client 1 for the
 * fixture's tests. ComptesComptes counts each rebuild of the lists, so a test can check how often
 * a click on the client list rebuilds them. The placement test saves the geometry through
 * SavePosition and reads it back in a second window on a new context.
 */
#include "controls/saveposition.h"
#include "core/parametreini.h"
#include "fenetrecomptes.h"
#include "messageboxes.h"

namespace {

class FacturationFenetreTest : public FenetreComptesTest {
protected:
    void SetUp() override {
        FenetreComptesTest::SetUp();
        client(1, "DUPONT");
    }
};

// Counts the rebuilds of the account lists.
class ComptesComptes : public ComptesClients {
public:
    using ComptesClients::ComptesClients;
    // Counts the call, then lets the base class rebuild the lists as usual.
    void miseajourlisteticket() override {
        ++reconstructions;
        ComptesClients::miseajourlisteticket();
    }
    int reconstructions = 0;
};

} // namespace

TEST_F(FacturationFenetreTest, FacturerInvoicesTheChosenTicketsAndOpensThePreview) {
    vente(1, "2005-03-15 10:23:45", -50);
    vente(1, "2005-03-15 10:23:45", -150);
    vente(1, "2005-03-16 11:00:00", -25);
    montrer(1);
    // Row 0 is the ticket of 10:23:45, whose two lines make -200.
    choisir("listetickets", 0);
    cliquer("FactureAjouter");
    cliquer("Facturation");

    // The TTC is -200 HT plus -11 TVA; both lines of the chosen ticket take number 00000001, the
    // first number given.
    EXPECT_DOUBLE_EQ(valeur(QStringLiteral("SELECT TotalTTC FROM FACTURES")).toDouble(), -211);
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE facture = '00000001'")),
              2);
    ASSERT_NE(apercu(), nullptr);
    EXPECT_TRUE(apercu()->isVisible());
    EXPECT_EQ(apercu()->controles().clef->text(), QStringLiteral("00000001"));
    // The preview's page choice lists Tout and the single page.
    EXPECT_EQ(pagesApercu(), (QStringList{QStringLiteral("Tout"), QStringLiteral("1")}));
    // After invoicing, the lists are rebuilt: Afacturer is empty, only the other ticket stays
    // open, and the new invoice appears unpaid at 211,00 €.
    EXPECT_EQ(lignes("Afacturer"), QStringList());
    EXPECT_EQ(lignes("listetickets"), QStringList{s("16/03/2005 11:00:00 = -25,00 €")});
    EXPECT_EQ(lignes("factureenattente"), QStringList{s("00000001 = 211,00 €")});
    EXPECT_EQ(lignes("FacturePasPayees"), QStringList{s("00000001 = 211,00 €")});
}

// Nothing to invoice: the user is told, and no number is shown that another invoice
// would be given later.
TEST_F(FacturationFenetreTest, FacturerWithNothingChosenSaysSoAndWritesNothing) {
    vente(1, "2005-03-15 10:23:45", -50);
    montrer(1);
    MessageBoxes boites;
    // Nothing was moved to Afacturer, so Facturation only warns.
    cliquer("Facturation");
    EXPECT_EQ(boites.texts(), QStringList{s("Aucun ticket à facturer")});
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM FACTURES")), 0);
    EXPECT_EQ(apercu(), nullptr);
    EXPECT_EQ(lignes("listetickets").size(), 1);
}

TEST_F(FacturationFenetreTest, AFailedInvoiceIsToldAndKeepsTheTicketsChosen) {
    vente(1, "2005-03-15 10:23:45", -50);
    montrer(1);
    cliquer("FactureToutAjouter");
    // While query_only is on, SQLite refuses writes, so the invoice cannot be saved.
    executer(QStringLiteral("PRAGMA query_only = 1"));
    MessageBoxes boites;
    cliquer("Facturation");
    ASSERT_EQ(boites.texts().size(), 1);
    EXPECT_TRUE(boites.texts()[0].startsWith(s("La facture n'a pas été enregistrée")));
    EXPECT_EQ(apercu(), nullptr);
    // The chosen ticket stays in Afacturer for another try.
    EXPECT_EQ(lignes("Afacturer").size(), 1);
    // Writes are allowed again before the count and the rest of the test.
    executer(QStringLiteral("PRAGMA query_only = 0"));
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM FACTURES")), 0);
}

TEST_F(FacturationFenetreTest, CancellingTheSelectedInvoiceListsItsReversal) {
    vente(1, "2005-03-15 10:23:45", -50, QStringLiteral("00000001"));
    vente(1, "2005-03-15 10:23:45", -150, QStringLiteral("00000001"));
    // Invoice 00000001 covers the two lines above.
    facture("00000001", 1, -211);
    montrer(1);
    // With no invoice selected, nothing is cancelled and only the two original lines remain.
    cliquer("annulerfacture");
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM OPERATIONS")), 2);

    choisir("factureenattente", 0);
    // Cancelling adds two reversal lines labelled ANNULATION and leaves them uninvoiced, so they
    // form a new open ticket of +200,00 €.
    cliquer("annulerfacture");
    ASSERT_EQ(lignes("listetickets").size(), 1);
    EXPECT_TRUE(lignes("listetickets")[0].endsWith(s(" = 200,00 €")));
    EXPECT_EQ(compter(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE libelle LIKE "
                                     "'ANNULATION %' AND facture IS NULL")),
              2);
}

TEST_F(FacturationFenetreTest, ReprintsOpenTheInvoiceOfTheSelectedRow) {
    facture("00000001", 1, -10.55, QStringLiteral("0000000"));
    facture("00000002", 1, -26.38);
    montrer(1);
    // With no row selected, neither reprint button opens a preview.
    cliquer("reimprimer");
    cliquer("reimprimerfacturepayee");
    EXPECT_EQ(apercu(), nullptr);

    // Row 1 of factureenattente is 00000002, since that list is sorted by number.
    choisir("factureenattente", 1);
    cliquer("reimprimer");
    ASSERT_NE(apercu(), nullptr);
    EXPECT_EQ(apercu()->controles().clef->text(), QStringLiteral("00000002"));
    EXPECT_EQ(apercu()->controles().numeropage->currentText(), QStringLiteral("Tout"));

    // Only 00000001 is matched, so it is the single row of facturespayees.
    choisir("facturespayees", 0);
    cliquer("reimprimerfacturepayee");
    EXPECT_EQ(apercu()->controles().clef->text(), QStringLiteral("00000001"));
    EXPECT_EQ(pagesApercu(), (QStringList{QStringLiteral("Tout"), QStringLiteral("1")}));
}

// A click on the client already shown puts the tickets chosen for invoicing back; a click
// on another client rebuilds its lists once.
TEST(ListclientClic, AClickOnTheShownClientShowsItAgainOnce) {
    // Built without the fixture, so that the window is the counting subclass.
    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
    ComptesComptes fenetre{contexte};
    fenetre.Load();
    fenetre.show();
    QSqlQuery requete(contexte.BaseDonnees);
    ASSERT_TRUE(requete.exec(QStringLiteral("INSERT INTO CLIENTS (numero, nom) VALUES (1, 'A'), "
                                            "(2, 'B')")));
    ASSERT_TRUE(requete.exec(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, "
                                            "prix, libelle) VALUES (1, '2005-03-15 10:23:45', "
                                            "-50, 'Steak')")));
    fenetre.RafraichirListeClients(1);
    auto* listclient = controle<QListView>(fenetre, "Listclient");
    const auto clic = [listclient](int ligne) {
        const QRect zone = listclient->visualRect(listclient->model()->index(ligne, 0));
        QTest::mouseClick(listclient->viewport(), Qt::LeftButton, {}, zone.center());
    };
    QTest::mouseClick(controle<xpcmdbutton>(fenetre, "FactureToutAjouter"), Qt::LeftButton);
    ASSERT_EQ(listeCompte(fenetre, "Afacturer")->count(), 1);

    // Rebuilds done while setting up are not counted.
    fenetre.reconstructions = 0;
    // Clicking the client already shown rebuilds once, which puts the ticket back in listetickets
    // and empties Afacturer.
    clic(0);
    EXPECT_EQ(fenetre.reconstructions, 1);
    EXPECT_EQ(listeCompte(fenetre, "Afacturer")->count(), 0);
    EXPECT_EQ(listeCompte(fenetre, "listetickets")->count(), 1);

    clic(1);
    EXPECT_EQ(fenetre.reconstructions, 2);
    EXPECT_EQ(controle<QLabel>(fenetre, "clientnumero")->text(), QStringLiteral("2"));
    // Clicking client 2 again rebuilds once more.
    clic(1);
    EXPECT_EQ(fenetre.reconstructions, 3);
}

TEST_F(FacturationFenetreTest, TheMainWindowsPlacementIsRemembered) {
    auto* memoire = fenetre.findChild<SavePosition*>(QStringLiteral("SavePosition1"));
    ASSERT_NE(memoire, nullptr);
    EXPECT_EQ(memoire->Section, QStringLiteral("ficheclients"));
    // The first call runs before the move and the second stores the new geometry, which is what
    // the INI file is then checked for.
    memoire->Timer1Timer();
    fenetre.move(40, 50);
    fenetre.resize(700, 500);
    memoire->Timer1Timer();
    const QString lue =
        ParametreINI(QStringLiteral("ficheclients"), QStringLiteral("Positions"), QString(),
                     QStringLiteral("plixor_boucherie.ini"), Lire, dossiers.programme());
    // Geometry is stored at 15 units per pixel: 40, 50, 700 and 500 pixels give 600, 750, 10500
    // and 7500.
    EXPECT_EQ(lue, QStringLiteral("600|750|10500|7500"));

    // The first context's database is closed before a second context opens the same folders; the
    // reopened window must take back the saved place and size.
    contexte.fermerBaseDonnees();
    ContexteApplication autre{dossiers.programme()};
    ComptesClients rouverte{autre};
    rouverte.Load();
    rouverte.show();
    EXPECT_EQ(rouverte.pos(), QPoint(40, 50));
    EXPECT_EQ(rouverte.size(), QSize(700, 500));
}
