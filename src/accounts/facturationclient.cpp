/*
 * Edits one client's SIREN, intra-EU VAT number and delivery address in a dialog. The constructor
 * builds the form, then fills it from the stored identity of client m_numero, turning stored CR LF
 * breaks into plain newlines for the text box. Saving trims each field, turns newlines back into
 * CR LF, checks the identity and writes it. Any message from either step is shown and the dialog
 * stays open; otherwise it closes as accepted.
 */
#include "accounts/facturationclient.h"

#include "accounts/avertissement.h"
#include "accounts/boutonsdialogue.h"
#include "core/contexteapplication.h"
#include "core/identiteclient.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Delivery addresses are stored as the client's address is, CR LF between lines.
const QString crlf = QStringLiteral("\r\n");

// A line edit owned by `parent`, with an object name so it can be found by name.
QLineEdit* champNomme(QWidget* parent, const char* nom) {
    auto* champ = new QLineEdit(parent);
    champ->setObjectName(QLatin1String(nom));
    return champ;
}

} // namespace

FacturationClient::FacturationClient(ContexteApplication& contexte, int numero, QWidget* parent)
    : QDialog(parent), m_contexte(contexte), m_numero(numero) {
    setObjectName(QStringLiteral("FacturationClient"));
    setWindowTitle(QStringLiteral("Facturation électronique du client %1").arg(numero));
    // Must come before the reads below, which write into the widgets it creates; m_controles
    // starts with null pointers.
    creerControles();
    const IdentiteClient identite = lireIdentiteClient(m_contexte.BaseDonnees, m_numero);
    m_controles.siren->setText(identite.siren);
    m_controles.tvaIntracom->setText(identite.tvaIntracom);
    // A copy is made because replace works in place. For example, stored "1 rue\r\nParis" shows as
    // two lines.
    m_controles.livraison->setPlainText(
        QString(identite.livraison).replace(crlf, QStringLiteral("\n")));
}

void FacturationClient::creerControles() {
    Controles& c = m_controles;
    auto* colonne = new QVBoxLayout(this);
    auto* formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("SIREN :"), c.siren = champNomme(this, "siren"));
    formulaire->addRow(QStringLiteral("N° de TVA intracommunautaire :"),
                       c.tvaIntracom = champNomme(this, "tvaIntracom"));
    c.livraison = new QPlainTextEdit(this);
    c.livraison->setObjectName(QStringLiteral("livraison"));
    c.livraison->setTabChangesFocus(true);
    formulaire->addRow(QStringLiteral("Adresse de livraison\n(si autre que l'adresse) :"),
                       c.livraison);
    colonne->addLayout(formulaire);
    QDialogButtonBox* boutons = boutonsEnregistrerAnnuler(this, c.enregistrer, c.annuler);
    colonne->addWidget(boutons);
    // Only accepted is connected, and the dialog is not closed here: enregistrerClick calls
    // accept() itself, and only once the write succeeds, so a refused save keeps the user's input
    // on screen.
    connect(boutons, &QDialogButtonBox::accepted, this, &FacturationClient::enregistrerClick);
}

void FacturationClient::enregistrerClick() {
    // Trimmed before the conversion, so blank lines at either end are not stored; an empty box
    // stores an empty string.
    QString livraison = m_controles.livraison->toPlainText().trimmed();
    // Newlines become CR LF again, so "a\nb" is stored as "a\r\nb", the form the constructor reads
    // back.
    const IdentiteClient identite{m_controles.siren->text().trimmed(),
                                  m_controles.tvaIntracom->text().trimmed(),
                                  livraison.replace(QLatin1Char('\n'), crlf)};
    // The check runs first; when it returns a message, the write is skipped. Both calls return an
    // empty string when they succeed.
    QString erreur = erreurIdentiteClient(identite);
    if (erreur.isEmpty())
        erreur = enregistrerIdentiteClient(m_contexte.BaseDonnees, m_numero, identite);
    if (!erreur.isEmpty()) {
        avertir(*this, erreur);
        return;
    }
    accept();
}
