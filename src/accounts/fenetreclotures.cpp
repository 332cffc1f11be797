/*
 * Lists the journal's closings, newest first, shows the selected one in full beside the list, and
 * prints it or writes it as a PDF file. charger reads every closing once at construction, reverses
 * the order into m_clotures, and adds the titles in that same order, so row i is m_clotures[i].
 * Choosing a row refreshes the text through lignesMontrees. Printing and the PDF use that same
 * function, so they always output what is on screen. If the read fails, the list stays empty and
 * the error takes the text pane.
 */
#include "accounts/fenetreclotures.h"

#include "accounts/impressionlignes.h"
#include "core/contexteapplication.h"
#include "journal/texteclotures.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString quoi = QStringLiteral("la clôture");

} // namespace

FenetreClotures::FenetreClotures(ContexteApplication& contexte, QWidget* parent)
    : QDialog(parent), m_contexte(contexte), m_empreinte(texteEmpreinteBoutique()) {
    setObjectName(QStringLiteral("Clotures"));
    setWindowTitle(QStringLiteral("Clôtures"));
    creerControles();
    charger();
    resize(760, 520);
}

void FenetreClotures::creerControles() {
    auto& c = m_controles;
    c.liste = new QListWidget(this);
    c.liste->setObjectName(QStringLiteral("liste"));
    c.detail = new QPlainTextEdit(this);
    c.detail->setObjectName(QStringLiteral("detail"));
    c.detail->setReadOnly(true);
    c.imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    c.imprimer->setObjectName(QStringLiteral("imprimer"));
    c.pdf = new QPushButton(QStringLiteral("PDF…"), this);
    c.pdf->setObjectName(QStringLiteral("pdf"));

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(c.imprimer);
    boutons->addWidget(c.pdf);
    auto* panneaux = new QHBoxLayout;
    // The list takes one part of the width and the text three.
    panneaux->addWidget(c.liste, 1);
    panneaux->addWidget(c.detail, 3);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(panneaux);
    tout->addLayout(boutons);

    // The row number is ignored; montrer reads the current row itself.
    connect(c.liste, &QListWidget::currentRowChanged, this, [this] { montrer(); });
    connect(c.imprimer, &QPushButton::clicked, this, &FenetreClotures::imprimerClick);
    connect(c.pdf, &QPushButton::clicked, this, &FenetreClotures::pdfClick);
}

void FenetreClotures::charger() {
    QString erreur;
    const auto lues = lireClotures(m_contexte.BaseDonnees, QString(), QString(), erreur);
    if (!lues) {
        m_controles.detail->setPlainText(
            QStringLiteral("Les clôtures n'ont pas pu être lues : %1").arg(erreur));
        return;
    }
    m_clotures = *lues;
    // Reversed so m_clotures is newest first. The items below follow the same order, keeping row
    // and index aligned.
    std::reverse(m_clotures.begin(), m_clotures.end());
    for (const Cloture& cloture : m_clotures)
        m_controles.liste->addItem(titreCloture(cloture));
    // Makes the newest closing current, which fires currentRowChanged and fills the text. With no
    // closings, no row becomes current and the text stays empty.
    m_controles.liste->setCurrentRow(0);
}

void FenetreClotures::montrer() {
    m_controles.detail->setPlainText(lignesMontrees().join(QLatin1Char('\n')));
}

QStringList FenetreClotures::lignesMontrees() const {
    const int rang = m_controles.liste->currentRow();
    // Covers -1, when no row is current, and any row beyond the list.
    if (rang < 0 || rang >= m_clotures.size())
        return {};
    return lignesCloture(m_clotures[rang], m_empreinte);
}

void FenetreClotures::imprimerClick() {
    // When imprimerLignes returns true, the PDF save is offered instead; the header ties this to
    // having no printer.
    if (imprimerLignes(this, quoi, lignesMontrees()))
        pdfClick();
}

void FenetreClotures::pdfClick() {
    // The file is named after the list entry, its title plus ".pdf", with a fixed name when no row
    // is current.
    const QString nom = m_controles.liste->currentItem()
                            ? m_controles.liste->currentItem()->text() + QStringLiteral(".pdf")
                            : QStringLiteral("Clôture.pdf");
    enregistrerLignesPdf(this, quoi, nom, lignesMontrees());
}

bool FenetreClotures::ecrirePdf(const QString& chemin) {
    return ecrireLignesPdf(this, chemin, lignesMontrees());
}
