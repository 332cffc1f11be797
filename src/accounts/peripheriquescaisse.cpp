/*
 * Settings dialog for the scale, the meanings of the label prefixes 20 to 29 and the receipt
 * printer. The constructor builds three group boxes, then remplir loads each control from the
 * application settings through `parametre` in read mode. "Enregistrer" reaches enregistrerClick.
 * It checks the printer address before writing anything; if the address is refused, it returns, so
 * nothing is saved and the dialog stays open. Otherwise it writes every value in write mode and
 * closes the dialog. Every value read is trimmed, and the text fields are trimmed again before
 * they are written.
 */
#include "accounts/peripheriquescaisse.h"

#include "accounts/avertissement.h"
#include "accounts/boutonsdialogue.h"
#include "core/contexteapplication.h"
#include "core/parametreini.h"
#include "devices/adresseimprimante.h"
#include "devices/reglagesimprimante.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString sectionBalance = QStringLiteral("balance");
const QString sectionEtiquettes = QStringLiteral("etiquettes");
// This is the stored value for a ticked cash-drawer box. remplir compares against it after
// lowercasing, so "OUI" also counts as ticked.
const QString oui = QStringLiteral("oui");

// A prefix without a meaning of its own: 21 is a weight label, 22 a price label.
QString sensParDefaut(int prefixe) {
    if (prefixe == 21)
        return QStringLiteral("poids");
    // Used only as the default when a prefix has no stored value: 20 and 23 to 29 fall back to
    // "aucun".
    return prefixe == 22 ? QStringLiteral("prix") : QStringLiteral("aucun");
}

// The choices are fixed. Since the combos are not editable, setCurrentText with a value that is
// not listed leaves the first choice selected.
QComboBox* liste(QWidget* parent, const QString& nom, const QStringList& choix) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(nom);
    combo->addItems(choix);
    return combo;
}

} // namespace

PeripheriquesCaisse::PeripheriquesCaisse(ContexteApplication& contexte, QWidget* parent)
    : QDialog(parent), m_contexte(contexte) {
    setObjectName(QStringLiteral("PeripheriquesCaisse"));
    setWindowTitle(QStringLiteral("Périphériques de caisse"));
    auto* colonne = new QVBoxLayout(this);
    m_controles.metrologie = new QLabel(
        QStringLiteral("Métrologie légale : une balance dont le poids fixe le prix payé par le "
                       "public est un instrument de mesure réglementé, et une caisse qui lit son "
                       "poids en devient une partie. Seul un ensemble balance et caisse approuvé "
                       "peut servir au commerce."),
        this);
    m_controles.metrologie->setObjectName(QStringLiteral("metrologie"));
    m_controles.metrologie->setWordWrap(true);
    colonne->addWidget(m_controles.metrologie);
    colonne->addWidget(creerBalance());
    colonne->addWidget(creerEtiquettes());
    colonne->addWidget(creerImprimante());
    QDialogButtonBox* boutons =
        boutonsEnregistrerAnnuler(this, m_controles.enregistrer, m_controles.annuler);
    colonne->addWidget(boutons);
    // `accepted` goes to enregistrerClick rather than to accept(), so the dialog closes only when
    // that method calls accept() after the address check.
    connect(boutons, &QDialogButtonBox::accepted, this, &PeripheriquesCaisse::enregistrerClick);
    // remplir must follow the builders, since it writes into the controls they create.
    remplir();
}

QWidget* PeripheriquesCaisse::creerBalance() {
    auto* groupe = new QGroupBox(QStringLiteral("Balance"), this);
    auto* formulaire = new QFormLayout(groupe);
    m_controles.port = new QLineEdit(groupe);
    m_controles.port->setObjectName(QStringLiteral("port"));
    m_controles.port->setMinimumWidth(320);
    m_controles.port->setPlaceholderText(QStringLiteral("/dev/ttyUSB0 ou hôte:port"));
    formulaire->addRow(QStringLiteral("Port :"), m_controles.port);
    m_controles.protocole =
        liste(groupe, QStringLiteral("protocole"),
              {QStringLiteral("enq"), QStringLiteral("w"), QStringLiteral("w-stx")});
    formulaire->addRow(QStringLiteral("Protocole :"), m_controles.protocole);
    return groupe;
}

QWidget* PeripheriquesCaisse::creerEtiquettes() {
    auto* groupe =
        new QGroupBox(QStringLiteral("Étiquettes poids-prix (codes commençant par 2)"), this);
    auto* grille = new QGridLayout(groupe);
    for (int i = 0; i < nombrePrefixes; ++i) {
        const int prefixe = premierPrefixe + i;
        m_controles.prefixes[i] =
            liste(groupe, QStringLiteral("prefixe%1").arg(prefixe),
                  {QStringLiteral("aucun"), QStringLiteral("poids"), QStringLiteral("prix")});
        // Half of the prefixes go in each column pair, five rows deep. For i = 7, prefix 27 lands
        // on row 2, with its label in column 2 and its combo in column 3.
        const int ligne = i % (nombrePrefixes / 2);
        const int colonne = 2 * (i / (nombrePrefixes / 2));
        grille->addWidget(new QLabel(QStringLiteral("%1 :").arg(prefixe), groupe), ligne, colonne);
        grille->addWidget(m_controles.prefixes[i], ligne, colonne + 1);
    }
    return groupe;
}

QWidget* PeripheriquesCaisse::creerImprimante() {
    auto* groupe = new QGroupBox(QStringLiteral("Imprimante ticket"), this);
    auto* formulaire = new QFormLayout(groupe);
    m_controles.adresse = new QLineEdit(groupe);
    m_controles.adresse->setObjectName(QStringLiteral("adresse"));
    m_controles.adresse->setMinimumWidth(320);
    m_controles.adresse->setPlaceholderText(
        QStringLiteral("hôte:port, /dev/usb/lp0 ou port série"));
    formulaire->addRow(QStringLiteral("Adresse :"), m_controles.adresse);
    m_controles.largeur =
        liste(groupe, QStringLiteral("largeur"), {QStringLiteral("58"), QStringLiteral("80")});
    formulaire->addRow(QStringLiteral("Largeur du papier (mm) :"), m_controles.largeur);
    m_controles.tiroir =
        new QCheckBox(QStringLiteral("Ouvrir le tiroir-caisse à la fin de chaque ticket"), groupe);
    m_controles.tiroir->setObjectName(QStringLiteral("tiroir"));
    formulaire->addRow(m_controles.tiroir);
    return groupe;
}

void PeripheriquesCaisse::remplir() {
    Controles& c = m_controles;
    c.port->setText(lire(sectionBalance, QStringLiteral("port"), QString()));
    // With no stored protocol, the empty text matches no item, so "enq", the first choice, stays
    // selected.
    c.protocole->setCurrentText(lire(sectionBalance, QStringLiteral("protocole"), QString()));
    for (int i = 0; i < nombrePrefixes; ++i) {
        const int prefixe = premierPrefixe + i;
        c.prefixes[i]->setCurrentText(
            lire(sectionEtiquettes, QString::number(prefixe), sensParDefaut(prefixe)));
    }
    c.adresse->setText(lire(sectionImprimanteTicket, QStringLiteral("adresse"), QString()));
    // A stored width other than 58 or 80 matches no item and leaves 58 selected.
    c.largeur->setCurrentText(
        lire(sectionImprimanteTicket, QStringLiteral("largeur"), QStringLiteral("80")));
    // The box is ticked only for "oui" in any case; "non", "yes" or nothing leave it clear.
    c.tiroir->setChecked(
        lire(sectionImprimanteTicket, QStringLiteral("tiroir"), QString()).toLower() == oui);
}

void PeripheriquesCaisse::enregistrerClick() {
    const Controles& c = m_controles;
    const QString adresse = c.adresse->text().trimmed();
    // An empty address is allowed and is saved as empty. Only a non-empty address that cannot be
    // parsed stops the save.
    if (!adresse.isEmpty() && !lireAdresseImprimante(adresse)) {
        avertir(*this, QStringLiteral("L'adresse de l'imprimante ticket « %1 » n'est pas lisible : "
                                      "il faut hôte:port, un port série ou un chemin.")
                           .arg(adresse));
        return;
    }
    // Writing starts only after the check, so a refused address never leaves half the settings
    // saved.
    ecrire(sectionBalance, QStringLiteral("port"), c.port->text().trimmed());
    ecrire(sectionBalance, QStringLiteral("protocole"), c.protocole->currentText());
    for (int i = 0; i < nombrePrefixes; ++i)
        ecrire(sectionEtiquettes, QString::number(premierPrefixe + i),
               c.prefixes[i]->currentText());
    ecrire(sectionImprimanteTicket, QStringLiteral("adresse"), adresse);
    ecrire(sectionImprimanteTicket, QStringLiteral("largeur"), c.largeur->currentText());
    // "oui" and "non" are written so that remplir reads the same value back.
    ecrire(sectionImprimanteTicket, QStringLiteral("tiroir"),
           c.tiroir->isChecked() ? oui : QStringLiteral("non"));
    accept();
}

QString PeripheriquesCaisse::lire(const QString& section, const QString& cle,
                                  const QString& defaut) const {
    // Trimming means a stored " 80 " still selects the 80 mm choice.
    return m_contexte.parametre(section, cle, defaut, Lire).trimmed();
}

void PeripheriquesCaisse::ecrire(const QString& section, const QString& cle,
                                 const QString& valeur) const {
    m_contexte.parametre(section, cle, valeur, Ecrire);
}

void ouvrirPeripheriquesCaisse(ContexteApplication& contexte, QWidget* parent) {
    auto* fenetre = new PeripheriquesCaisse(contexte, parent);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the dialog window-modal and returns at once. The dialog frees itself when
    // closed.
    fenetre->open();
}
