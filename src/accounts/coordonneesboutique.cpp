/*
 * Edits the shop's legal data in a form driven by the table `champs`. Each entry names a line
 * edit, labels its row and points at the `DonneesBoutique` member it shows. Building, filling and
 * reading the form are therefore three loops over the same table. Saving reads the fields back,
 * checks them with `erreurDonneesBoutique` and writes them only when that check returns no
 * message.
 */
#include "accounts/coordonneesboutique.h"

#include "accounts/avertissement.h"
#include "accounts/boutonsdialogue.h"
#include "core/contexteapplication.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Adding a field means adding an entry here and raising the 15 both here and in
// `Controles::textes`, since the two are indexed together.
const std::array<CoordonneesBoutique::Champ, 15> CoordonneesBoutique::champs{{
    {"raisonSociale", "Raison sociale :", &DonneesBoutique::raisonSociale},
    {"formeJuridique", "Forme juridique :", &DonneesBoutique::formeJuridique},
    {"capital", "Capital :", &DonneesBoutique::capital},
    {"adresse", "Adresse :", &DonneesBoutique::adresse},
    {"codePostal", "Code postal :", &DonneesBoutique::codePostal},
    {"ville", "Ville :", &DonneesBoutique::ville},
    {"pays", "Pays :", &DonneesBoutique::pays},
    {"siret", "SIRET :", &DonneesBoutique::siret},
    {"tvaIntracom", "N° de TVA intracommunautaire :", &DonneesBoutique::tvaIntracom},
    {"rcs", "RCS :", &DonneesBoutique::rcs},
    {"iban", "IBAN :", &DonneesBoutique::iban},
    {"conditionsPaiement", "Conditions de paiement :", &DonneesBoutique::conditionsPaiement},
    {"escompte", "Escompte :", &DonneesBoutique::escompte},
    {"tauxPenalites", "Taux des pénalités de retard :", &DonneesBoutique::tauxPenalites},
    {"famillesServices",
     "Familles vendues comme services (séparées par ;) :", &DonneesBoutique::famillesServices},
}};

CoordonneesBoutique::CoordonneesBoutique(ContexteApplication& contexte, QWidget* parent)
    : QDialog(parent), m_contexte(contexte) {
    setObjectName(QStringLiteral("CoordonneesBoutique"));
    setWindowTitle(QStringLiteral("Coordonnées de la boutique"));
    creerControles();
    // The controls must exist first, because `remplir` writes into the line edits.
    remplir(lireDonneesBoutique(m_contexte.FichierParametres, m_contexte.programme()));
}

void CoordonneesBoutique::creerControles() {
    Controles& c = m_controles;
    auto* colonne = new QVBoxLayout(this);
    auto* formulaire = new QFormLayout;
    for (size_t i = 0; i < champs.size(); ++i) {
        c.textes[i] = new QLineEdit(this);
        c.textes[i]->setObjectName(QLatin1String(champs[i].nom));
        c.textes[i]->setMinimumWidth(320);
        // Labels are UTF-8 literals, decoded here so that accented letters such as "é" display
        // correctly.
        formulaire->addRow(QString::fromUtf8(champs[i].libelle), c.textes[i]);
    }
    colonne->addLayout(formulaire);
    c.tvaSurDebits = new QCheckBox(QStringLiteral("TVA sur les débits"), this);
    c.tvaSurDebits->setObjectName(QStringLiteral("tvaSurDebits"));
    c.mentionsEnPied = new QCheckBox(
        QStringLiteral("Imprimer ces mentions en pied de facture (papier à en-tête sans elles)"),
        this);
    c.mentionsEnPied->setObjectName(QStringLiteral("mentionsEnPied"));
    colonne->addWidget(c.tvaSurDebits);
    colonne->addWidget(c.mentionsEnPied);
    // Only `accepted` is connected here. Saving closes the form itself, through `accept`, once the
    // checks pass.
    QDialogButtonBox* boutons = boutonsEnregistrerAnnuler(this, c.enregistrer, c.annuler);
    colonne->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &CoordonneesBoutique::enregistrerClick);
}

void CoordonneesBoutique::remplir(const DonneesBoutique& donnees) {
    for (size_t i = 0; i < champs.size(); ++i)
        m_controles.textes[i]->setText(donnees.*champs[i].donnee);
    m_controles.tvaSurDebits->setChecked(donnees.tvaSurDebits);
    m_controles.mentionsEnPied->setChecked(donnees.mentionsEnPied);
}

DonneesBoutique CoordonneesBoutique::lues() const {
    DonneesBoutique donnees;
    for (size_t i = 0; i < champs.size(); ++i)
        donnees.*champs[i].donnee = m_controles.textes[i]->text().trimmed();
    donnees.tvaSurDebits = m_controles.tvaSurDebits->isChecked();
    donnees.mentionsEnPied = m_controles.mentionsEnPied->isChecked();
    return donnees;
}

void CoordonneesBoutique::enregistrerClick() {
    const DonneesBoutique donnees = lues();
    const QString erreur = erreurDonneesBoutique(donnees);
    // A non-empty message means a field was refused, and the form stays open with what was typed.
    if (!erreur.isEmpty()) {
        avertir(*this, erreur);
        return;
    }
    ecrireDonneesBoutique(donnees, m_contexte.FichierParametres, m_contexte.programme());
    accept();
}

void ouvrirCoordonneesBoutique(ContexteApplication& contexte, QWidget* parent) {
    auto* fenetre = new CoordonneesBoutique(contexte, parent);
    // The dialog deletes itself when closed, so the caller keeps no pointer. `open` shows it
    // window-modal and returns at once.
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->open();
}
