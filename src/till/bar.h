#pragma once

#include "core/contexteapplication.h"
#include "core/totauxtva.h"
#include "devices/pesee.h"
#include "devices/reglagesimprimante.h"
#include "till/vente.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <optional>

class BoutonEclaire;
class LecteurBalance;
class LecteurCodeBarres;
class PictureBox;
class QFrame;
class QLabel;
class QLineEdit;
class TicketDeCaisse;
class xpcmdbutton;
class xptopbuttons;

// The till: one button per product family across the top, the products of the current
// family below, the receipt tape, the display, the keypad and the cancel key on the
// right. It covers the screen over a dimmed picture of it. Created once, then only hidden
// and shown again, so the family shown last is still shown at the next opening. With a
// receipt printer set, its key and the cash drawer's sit under the cancel key.
class BAR : public QWidget {
    Q_OBJECT

public:
    explicit BAR(ContexteApplication& contexte, QWidget* parent = nullptr);

    // Opens the till for client `numeroClient` over `appelant` (none when null), which stays
    // disabled until the till closes (then fermee() is emitted): a new ticket, or the ticket
    // dated `ticketRepris` reloaded to be added to. Returns at once, the till shown.
    void ouvrirPour(int numeroClient, const QString& nomClient,
                    const std::optional<QDateTime>& ticketRepris, QWidget* appelant);

    // Starts a new ticket: dimmed background, total 0, DateTicket now, empty tape.
    void OuvrirCaisse();
    // Disables the calling window until the till closes.
    void DefinirFenetreAppelante(QWidget* appelant);
    // Rebuilds the family buttons and shows the products of `familledemandee` (the first
    // family when empty). `categoriedemandee` is ignored on purpose: every caller passes 0
    // and the catalogue has no level below the family for it to choose.
    void RafraichirBoutons(const QString& familledemandee, int categoriedemandee = 0);
    // Reloads the current ticket from the database, each line at its own VAT rate.
    void rafraichir_ticket();

    // The client the ticket is rung up for, as the caller shows it.
    void definirClient(int numero, const QString& nom);
    // The ticket's total including VAT, as the display shows it.
    Montant totaldu() const { return m_totaux.totalTtc(); }

    // Sale entry handlers, also reachable from tests by index.
    void calcClick(int index);
    void ConsommationClick(int index);
    void annulerfrappeClick();
    void balanceClick();
    void Fermer();

Q_SIGNALS:
    // The till was closed, by "Quitter" or as a window; the calling window is enabled again.
    void fermee();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void creerFond();
    void creerBandeFamilles();
    void creerZoneProduits();
    void creerTicketEtClavier();
    void creerEntete();
    xpcmdbutton* boutonFamille(int index);
    BoutonEclaire* boutonProduit(int index);
    void placerFamilles(const QStringList& noms);
    void placerProduits(const QString& famille);
    void touchePressee(int codeTouche);
    void donnerFocusAfficheur();
    void afficheurRecoitFocus();
    void afficherTotal();
    void ConsommationMouseMove(int index);
    void ConsommationMouseDown(int index, int bouton);
    void ajouterboutonClick();
    void editerProduit(const QString& code);
    void CodeBeteLostFocus();
    void ligneNonGardee(const QString& erreur);
    void signalerDansBulle(const QString& texte);
    void vendre(const QString& caption, const TarifProduit& tarif, double quantite);
    void creerPeripheriques();
    void afficherPeripheriques();
    void peseeRecue(const Pesee& pesee);
    void saisirQuantite(const QString& quantite);
    void noterSaisie();
    void restaurerSaisie();
    void etiquetteLue(const QString& code);

    // What the display, its "R" and the animal code held before a burst of digits, put
    // back when the burst was a label read by the barcode reader.
    struct Saisie {
        QString afficheur;
        int debutSelection = -1;
        int longueurSelection = 0;
        int curseur = 0;
        QString r;
        QString codeBete;
        bool selectionGardee = false;
        QPointer<QWidget> focus;
    };
    void creerTouchesImprimante();
    void preparerImprimante();
    void imprimerticketClick();
    void tiroirClick();
    void tiroirEnFinDeTicket();
    void envoyerImprimante(const QByteArray& octets);

    ContexteApplication& m_contexte;
    PictureBox* m_dessin = nullptr;
    QWidget* m_fond = nullptr;
    QFrame* m_fondcategories = nullptr;
    QLabel* m_familleencours = nullptr;
    QFrame* m_photofond = nullptr;
    QLineEdit* m_codeBete = nullptr;
    QFrame* m_bulleprix = nullptr;
    QLabel* m_bulleprix2 = nullptr;
    QSize m_tailleBulle; // as designed; a message widens the bubble
    TicketDeCaisse* m_ticket = nullptr;
    QLabel* m_r = nullptr;
    QLineEdit* m_afficheur = nullptr;
    QLabel* m_reservation = nullptr;
    QLabel* m_nomclient = nullptr;
    QLabel* m_infos = nullptr;
    xpcmdbutton* m_balance = nullptr;
    LecteurBalance* m_lecteurBalance = nullptr;
    LecteurCodeBarres* m_lecteurCodes = nullptr;
    Saisie m_avantRafale;
    xpcmdbutton* m_imprimerticket = nullptr;
    xpcmdbutton* m_tiroir = nullptr;
    QList<xpcmdbutton*> m_calc;
    QList<xpcmdbutton*> m_categories;
    QList<BoutonEclaire*> m_consommations;
    QList<TarifProduit> m_tarifs; // of the products shown, in the order of their buttons
    QPointer<QWidget> m_appelant;
    int m_numeroClient = 0;
    // The ticket's lines per VAT rate, the total shown in the display being theirs.
    TotauxTVA m_totaux;
    // The rate of a product without one of its own, read from the settings at each opening.
    TauxTVA m_tauxDefaut = tauxReduit;
    // The receipt printer's settings, read at each opening.
    ReglagesImprimante m_imprimante;
    // The display drops its selection when it loses the focus to a key of the keypad; the
    // key must still replace the selected quantity.
    bool m_selectionGardee = false;
};
