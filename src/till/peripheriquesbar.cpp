// The till's devices: the scale key, which types the scale's weight on the keypad, and
// the barcode reader's labels, rung up as a product press would ring them.
#include "till/bar.h"

#include "controls/placementtwips.h"
#include "controls/xpcmdbutton.h"
#include "devices/etiquette.h"
#include "devices/lecteurbalance.h"
#include "devices/reglagesbalance.h"
#include "devices/reglagesetiquettes.h"
#include "till/lecteurcodebarres.h"
#include "till/produits.h"
#include "till/quantiteetiquette.h"

#include <QLabel>
#include <QLineEdit>

void BAR::creerPeripheriques() {
    m_balance = new xpcmdbutton(QStringLiteral("balance"), m_fond);
    m_balance->setCaption(QStringLiteral("Balance"));
    placerEnTwips(m_balance, 7800, 5295, 1095, 495);
    m_balance->hide();
    connect(m_balance, &xpcmdbutton::Click, this, &BAR::balanceClick);
    m_lecteurBalance = new LecteurBalance(this);
    connect(m_lecteurBalance, &LecteurBalance::pesee, this, &BAR::peseeRecue);

    m_lecteurCodes->surveiller(m_balance);
    m_lecteurCodes->surveiller(m_afficheur);
    m_lecteurCodes->surveiller(m_codeBete);
    for (xpcmdbutton* touche : std::as_const(m_calc))
        m_lecteurCodes->surveiller(touche);
    connect(m_lecteurCodes, &LecteurCodeBarres::rafaleCommencee, this, &BAR::noterSaisie);
    connect(m_lecteurCodes, &LecteurCodeBarres::codeLu, this, &BAR::etiquetteLue);
}

// Read at each opening: the scale key shows only where a scale is set.
void BAR::afficherPeripheriques() {
    m_balance->setVisible(reglagesBalance(m_contexte).presente());
}

// The answer comes later, from the event loop; a press while the scale is being asked
// is ignored.
void BAR::balanceClick() {
    m_lecteurBalance->peser(reglagesBalance(m_contexte));
}

void BAR::peseeRecue(const Pesee& pesee) {
    const std::optional<QString> quantite = quantitePesee(pesee);
    if (quantite)
        saisirQuantite(*quantite);
    else
        signalerDansBulle(messagePesee(pesee));
}

// The weight is keyed on the keypad, a new quantity replacing the one shown.
void BAR::saisirQuantite(const QString& quantite) {
    donnerFocusAfficheur();
    for (const QChar caractere : quantite)
        calcClick(caractere == QLatin1Char('.') ? 10 : caractere.digitValue());
}

void BAR::noterSaisie() {
    m_avantRafale = {m_afficheur->text(),
                     m_afficheur->selectionStart(),
                     static_cast<int>(m_afficheur->selectedText().size()),
                     m_afficheur->cursorPosition(),
                     m_r->text(),
                     m_codeBete->text(),
                     m_selectionGardee,
                     QPointer<QWidget>(focusWidget())};
}

// The focus first, whose coming back to the display would start a new quantity.
void BAR::restaurerSaisie() {
    const Saisie avant = m_avantRafale;
    if (avant.focus)
        avant.focus->setFocus();
    m_afficheur->setText(avant.afficheur);
    if (avant.debutSelection >= 0)
        m_afficheur->setSelection(avant.debutSelection, avant.longueurSelection);
    else
        m_afficheur->setCursorPosition(avant.curseur);
    m_r->setText(avant.r);
    m_codeBete->setText(avant.codeBete);
    m_selectionGardee = avant.selectionGardee;
}

void BAR::etiquetteLue(const QString& code) {
    restaurerSaisie();
    const auto lu = lireCodeEtiquette(code, naturesEtiquettes(m_contexte));
    if (const auto* refus = std::get_if<RefusEtiquette>(&lu)) {
        signalerDansBulle(messageRefus(*refus));
        return;
    }
    const Etiquette& etiquette = std::get<Etiquette>(lu);
    const std::optional<Produit> produit =
        produitDeCode(m_contexte.BaseDonnees, etiquette.codeProduit);
    if (!produit) {
        signalerDansBulle(QStringLiteral("Aucun produit n'a le code %1 : étiquette refusée.")
                              .arg(etiquette.codeProduit));
        return;
    }
    const TarifProduit tarif = lireEtiquette(etiquetteProduit(*produit));
    const std::optional<double> quantite =
        quantiteEtiquette(etiquette, tarif.prix, tarif.taux.value_or(m_tauxDefaut));
    if (!quantite) {
        signalerDansBulle(QStringLiteral("Étiquette sans quantité ou produit sans prix : "
                                         "étiquette refusée."));
        return;
    }
    vendre(captionProduit(produit->libelle), tarif, *quantite);
}
