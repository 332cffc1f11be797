// Sale entry on the till: the display and keypad, the product press that stores each
// line at once, the cancel key, reloading a ticket, the animal code and the price bubble.
#include "till/bar.h"

#include "controls/boutoneclaire.h"
#include "controls/ticketdecaisse.h"
#include "controls/xpcmdbutton.h"
#include "core/montant.h"
#include "core/operations.h"
#include "core/parametreini.h"
#include "core/tva.h"
#include "till/catalogueproduits.h"
#include "till/changerconsommations.h"
#include "till/ticket.h"
#include "till/vente.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

bool BAR::eventFilter(QObject* watched, QEvent* event) {
    // Coming back to the till window does not start a new quantity; entering the display
    // does.
    if (watched == m_afficheur && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        afficheurRecoitFocus();
    else if (watched == m_afficheur && event->type() == QEvent::FocusOut)
        m_selectionGardee = m_afficheur->hasSelectedText();
    else if (watched == m_codeBete && event->type() == QEvent::FocusOut)
        CodeBeteLostFocus();
    else if (watched == m_bulleprix2 && event->type() == QEvent::MouseMove)
        m_bulleprix->hide();
    return QWidget::eventFilter(watched, event);
}

// The display starts a new quantity: "1", selected, so the next key replaces it.
void BAR::afficheurRecoitFocus() {
    m_afficheur->setText(QStringLiteral("1"));
    m_afficheur->selectAll();
    m_r->setText(QString());
}

void BAR::donnerFocusAfficheur() {
    afficheurRecoitFocus();
    m_afficheur->setFocus();
}

void BAR::calcClick(int index) {
    const QString touche = m_calc[index]->Caption();
    if (m_afficheur->hasSelectedText() || m_selectionGardee)
        m_afficheur->clear();
    m_selectionGardee = false;
    if (!m_r->text().isEmpty()) {
        donnerFocusAfficheur();
        m_afficheur->insert(touche);
        return;
    }
    m_afficheur->setText(m_afficheur->text() + touche);
    if (m_consommations[0]->isVisible())
        m_consommations[0]->setFocus();
}

// A key typed on a product or family button always starts a new quantity.
void BAR::touchePressee(int codeTouche) {
    donnerFocusAfficheur();
    if (codeTouche == 8)
        m_afficheur->backspace();
    else if (codeTouche >= 32)
        m_afficheur->insert(QString(QChar(codeTouche)));
}

void BAR::ConsommationClick(int index) {
    double quantite = 1;
    if (m_r->text().isEmpty()) {
        QString texte = m_afficheur->text();
        quantite = lireQuantite(texte);
        m_afficheur->setText(texte);
    }
    vendre(m_consommations[index]->Caption(), m_tarifs[index], quantite);
}

// Every line, pressed or read from a label: on the tape, in the total, then stored with
// its journal entry.
void BAR::vendre(const QString& caption, const TarifProduit& tarif, double quantite) {
    const QString ligne1 = ligne1Vente(caption, m_codeBete->text());
    m_ticket->AjoutTexte(ligne1);
    const QString ligne2 = ligne2Vente(quantite, tarif);
    m_ticket->AjoutTexte(ligne2);
    const TauxTVA taux = tarif.taux.value_or(m_tauxDefaut);
    m_totaux.ajouter(tarif.prix * quantite, taux);
    afficherTotal();

    const Resultat<void> ligne =
        AjouterOperation(m_contexte, m_numeroClient, -(tarif.prix * quantite), QString(),
                         libelleVente(ligne1, ligne2), taux, m_codeBete->text());
    if (!ligne.reussi())
        ligneNonGardee(ligne.erreur);
}

// The line is already on the tape and in the total: tell the user, then show only what
// the database really holds.
void BAR::ligneNonGardee(const QString& erreur) {
    QMessageBox::warning(this, QString(),
                         QStringLiteral("La dernière ligne n'a pas été enregistrée : %1\n"
                                        "Le ticket est rechargé avec les lignes gardées.")
                             .arg(erreur),
                         QMessageBox::Ok);
    rafraichir_ticket();
}

void BAR::afficherTotal() {
    m_selectionGardee = false;
    m_afficheur->setText(texteTotal(m_totaux.totalTtc()));
    m_r->setText(QStringLiteral("Total"));
}

// A line another till has meanwhile invoiced stays, as its invoice counts it: the bubble
// says why nothing was taken back.
void BAR::annulerfrappeClick() {
    if (m_contexte.LignesAjoutees.isEmpty()) {
        rafraichir_ticket();
        return;
    }
    const Suppression suppression =
        supprimerOperation(m_contexte.BaseDonnees, m_contexte.LignesAjoutees.first());
    rafraichir_ticket();
    if (suppression == Suppression::ligneFacturee)
        signalerDansBulle(
            QStringLiteral("Cette ligne est déjà facturée : elle reste sur le ticket."));
    else if (suppression == Suppression::echec)
        signalerDansBulle(QStringLiteral("La ligne n'a pas pu être annulée : elle reste sur "
                                         "le ticket."));
}

void BAR::rafraichir_ticket() {
    const auto lignes =
        lignesDuTicket(m_contexte.BaseDonnees, m_numeroClient, m_contexte.DateTicket);
    m_totaux = TotauxTVA();
    m_contexte.LignesAjoutees.clear();
    m_ticket->init();
    for (const LigneTicket& ligne : lignes.value_or(QList<LigneTicket>())) {
        m_ticket->AjoutTexte(ligne.libelle);
        m_totaux.ajouter(-ligne.prix, ligne.taux);
        m_contexte.LignesAjoutees.prepend(ligne.id);
    }
    afficherTotal();
}

// The price bubble, widened to the text, at the foot of the products.
void BAR::signalerDansBulle(const QString& texte) {
    m_bulleprix2->setText(texte);
    const int largeur = m_bulleprix2->fontMetrics().horizontalAdvance(texte) + 16;
    m_bulleprix->resize(largeur, m_tailleBulle.height());
    m_bulleprix2->setGeometry(m_bulleprix->rect());
    m_bulleprix->move(0, m_photofond->height() - m_bulleprix->height());
    m_bulleprix->raise();
    m_bulleprix->show();
}

void BAR::CodeBeteLostFocus() {
    const QString famille = m_codeBete->property("Tag").toString();
    if (!famille.isEmpty())
        m_contexte.parametre(QStringLiteral("Code Bete"), famille, m_codeBete->text(), Ecrire);
}

void BAR::ConsommationMouseMove(int index) {
    const BoutonEclaire* bouton = m_consommations[index];
    const QString prix = m_tarifs[index].champPrix + QLatin1Char('/') + m_tarifs[index].champUnite;
    QString caption = bouton->Caption();
    m_infos->setText(caption.replace(QLatin1Char('\n'), QLatin1Char(' ')) + QStringLiteral(" : ") +
                     prix);
    m_bulleprix->resize(m_tailleBulle);
    m_bulleprix2->setGeometry(m_bulleprix->rect());
    m_bulleprix->move(bouton->x(), bouton->y() + bouton->height());
    m_bulleprix2->setText(prix);
    m_bulleprix->raise();
    m_bulleprix->show();
}

// A right-button press on a product opens it in the product editor.
void BAR::ConsommationMouseDown(int index, int bouton) {
    if (bouton != 2)
        return;
    editerProduit(m_tarifs[index].code);
}

// "Ajouter": a new product in the family shown, completed in the product editor.
void BAR::ajouterboutonClick() {
    const std::optional<qlonglong> code = prochainCodeProduit(m_contexte.BaseDonnees);
    if (!code || !ajouterProduit(m_contexte.BaseDonnees, *code, m_familleencours->text()))
        return;
    editerProduit(QString::number(*code));
}

// The till waits, disabled, while the editor is open, then shows the family's buttons
// as the catalogue now holds them.
void BAR::editerProduit(const QString& code) {
    ouvrirEditeurProduit(m_contexte, this, code);
    RafraichirBoutons(m_familleencours->text(), 0);
}
