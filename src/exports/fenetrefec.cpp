/*
 * Dialog that exports the FEC file. It holds a period and destination folder, one field per
 * account setting, an encoding choice, and an Exporter button. The constructor builds both groups,
 * then charger fills the account fields from the settings file. A click saves the fields back to
 * that file, reads the settings and shop data from it again, and passes them with the period and
 * folder to exporterFec. A message box then shows either the written path or the reason for
 * failure.
 */
#include "exports/fenetrefec.h"

#include "core/contexteapplication.h"
#include "exports/exportfec.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString titre = QStringLiteral("Exporter les écritures (FEC)");

// Sets the object name and returns the same pointer, so a control can be created, named and stored
// in one expression.
template <class T> T* nomme(T* controle, const QString& nom) {
    controle->setObjectName(nom);
    return controle;
}

QDateEdit* champDate(QWidget* parent, const QString& nom, const QDate& date) {
    auto* champ = nomme(new QDateEdit(date, parent), nom);
    champ->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    champ->setCalendarPopup(true);
    return champ;
}

} // namespace

FenetreFec::FenetreFec(ContexteApplication& contexte, QWidget* parent)
    : QDialog(parent), m_contexte(contexte) {
    setObjectName(QStringLiteral("FenetreFec"));
    setWindowTitle(titre);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(creerPeriode());
    colonne->addWidget(creerComptes());
    m_controles.exporter =
        nomme(new QPushButton(QStringLiteral("Exporter"), this), QStringLiteral("exporter"));
    colonne->addWidget(m_controles.exporter, 0, Qt::AlignRight);
    connect(m_controles.exporter, &QPushButton::clicked, this, &FenetreFec::exporterClick);
    // charger runs last, once creerComptes has created the fields it fills.
    charger();
}

QWidget* FenetreFec::creerPeriode() {
    auto* cadre = new QGroupBox(QStringLiteral("Période et destination"), this);
    auto* formulaire = new QFormLayout(cadre);
    const QDate aujourdhui = QDate::currentDate();
    // The period defaults to the current calendar year so far: from 1 January to today's date.
    m_controles.du = champDate(cadre, QStringLiteral("du"), QDate(aujourdhui.year(), 1, 1));
    m_controles.au = champDate(cadre, QStringLiteral("au"), aujourdhui);
    formulaire->addRow(QStringLiteral("Du"), m_controles.du);
    formulaire->addRow(QStringLiteral("Au"), m_controles.au);
    auto* ligne = new QHBoxLayout;
    m_controles.dossier = nomme(new QLineEdit(QDir::homePath(), cadre), QStringLiteral("dossier"));
    m_controles.parcourir =
        nomme(new QPushButton(QStringLiteral("Parcourir…"), cadre), QStringLiteral("parcourir"));
    ligne->addWidget(m_controles.dossier);
    ligne->addWidget(m_controles.parcourir);
    formulaire->addRow(QStringLiteral("Dossier"), ligne);
    connect(m_controles.parcourir, &QPushButton::clicked, this, [this] {
        const QString choisi = QFileDialog::getExistingDirectory(this, QStringLiteral("Dossier"),
                                                                 m_controles.dossier->text());
        // A cancelled dialog returns an empty string, which keeps the folder already entered.
        if (!choisi.isEmpty())
            m_controles.dossier->setText(choisi);
    });
    return cadre;
}

QWidget* FenetreFec::creerComptes() {
    auto* cadre = new QGroupBox(QStringLiteral("Comptes"), this);
    auto* formulaire = new QFormLayout(cadre);
    // Fields are appended in the order of champsReglagesFec. charger and enregistrerReglages pair
    // field i with entry i of that list, so that order must stay the same for both.
    for (const ChampReglageFec& champ : champsReglagesFec()) {
        m_controles.comptes.append(nomme(new QLineEdit(cadre), champ.cle));
        formulaire->addRow(champ.libelle, m_controles.comptes.constLast());
    }
    m_controles.utf8 =
        nomme(new QCheckBox(QStringLiteral("Écrire en UTF-8 (sinon ISO 8859-15)"), cadre),
              QStringLiteral("utf8"));
    formulaire->addRow(QString(), m_controles.utf8);
    return cadre;
}

void FenetreFec::charger() {
    const ReglagesFec reglages =
        lireReglagesFec(m_contexte.FichierParametres, m_contexte.programme());
    for (qsizetype i = 0; i < m_controles.comptes.size(); ++i)
        m_controles.comptes.at(i)->setText(reglages.*champsReglagesFec().at(i).valeur);
    m_controles.utf8->setChecked(reglages.utf8);
}

void FenetreFec::enregistrerReglages() {
    // Starts from default settings, so only the listed fields and utf8 take the dialog's values.
    // Each account is trimmed before it is saved.
    ReglagesFec reglages;
    for (qsizetype i = 0; i < m_controles.comptes.size(); ++i)
        reglages.*champsReglagesFec().at(i).valeur = m_controles.comptes.at(i)->text().trimmed();
    reglages.utf8 = m_controles.utf8->isChecked();
    ecrireReglagesFec(reglages, m_contexte.FichierParametres, m_contexte.programme());
}

void FenetreFec::exporterClick() {
    // Without an open database, nothing is saved or exported.
    if (!m_contexte.baseOuverte()) {
        QMessageBox::warning(this, titre, QStringLiteral("La base de données n'est pas ouverte."));
        return;
    }
    // Settings are saved before the export and read back from the file, so the export uses exactly
    // what was written, trimmed accounts included.
    enregistrerReglages();
    const Resultat<QString> ecrit =
        exporterFec(m_contexte.BaseDonnees, m_controles.du->date(), m_controles.au->date(),
                    m_controles.dossier->text(),
                    lireReglagesFec(m_contexte.FichierParametres, m_contexte.programme()),
                    lireBoutiqueFec(m_contexte.FichierParametres, m_contexte.programme()));
    if (ecrit.reussi())
        QMessageBox::information(this, titre,
                                 QStringLiteral("Fichier des écritures écrit : %1")
                                     .arg(QDir::toNativeSeparators(ecrit.valeur)));
    else
        QMessageBox::warning(this, titre, ecrit.erreur);
}
