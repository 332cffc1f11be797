/*
 * Shows the register of sales lines carrying an animal code, for a date range and an optional
 * code. The register is read again whenever either date or the code changes, and can be exported
 * as CSV, printed or written as a PDF file. charger replaces m_lignes and rebuilds the six-column
 * table from it, so the table and every export share one list. A failed read empties both before
 * the warning appears. The printed and PDF text is built from m_lignes plus the current criteria;
 * the CSV comes from m_lignes alone.
 */
#include "accounts/fenetretracabilite.h"

#include "accounts/impressionlignes.h"
#include "core/contexteapplication.h"
#include "exports/texteregistre.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString quoi = QStringLiteral("le registre");

// A date field with a calendar popup, shown day first, named so it can be found by name.
QDateEdit* champDate(QWidget* parent, const char* nom, const QDate& date) {
    auto* champ = new QDateEdit(date, parent);
    champ->setObjectName(QLatin1String(nom));
    champ->setCalendarPopup(true);
    champ->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return champ;
}

QPushButton* bouton(QWidget* parent, const QString& texte, const char* nom) {
    auto* cree = new QPushButton(texte, parent);
    cree->setObjectName(QLatin1String(nom));
    return cree;
}

// One row's six cells, in the header's column order. Quantity and unit are joined by a space, as
// are client number and name, for example "1.5 kg" and "12 Dupont".
QStringList cellules(const LigneRegistre& ligne) {
    return {texteCode(ligne),
            texteMoment(ligne),
            ligne.produit,
            ligne.quantite + QLatin1Char(' ') + ligne.unite,
            QString::number(ligne.client) + QLatin1Char(' ') + ligne.nom,
            ligne.facture};
}

} // namespace

FenetreTracabilite::FenetreTracabilite(ContexteApplication& contexte, QWidget* parent)
    : QDialog(parent), m_contexte(contexte) {
    setObjectName(QStringLiteral("Tracabilite"));
    setWindowTitle(QStringLiteral("Registre de traçabilité"));
    creerControles();
    charger();
    resize(900, 560);
}

void FenetreTracabilite::creerControles() {
    auto& c = m_controles;
    const QDate aujourdhui = QDate::currentDate();
    // The period opens a year back and ends today. The fields are set before the signals are
    // connected, so this does not trigger a read; the constructor calls charger itself.
    c.debut = champDate(this, "debut", aujourdhui.addYears(-1));
    c.fin = champDate(this, "fin", aujourdhui);
    c.code = new QLineEdit(this);
    c.code->setObjectName(QStringLiteral("code"));
    c.code->setPlaceholderText(QStringLiteral("Code de la bête"));
    // Starts with no rows; the six columns must match the six cells that cellules returns.
    c.registre = new QTableWidget(0, 6, this);
    c.registre->setObjectName(QStringLiteral("registre"));
    c.registre->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Date"),
                                           QStringLiteral("Produit"), QStringLiteral("Quantité"),
                                           QStringLiteral("Client"), QStringLiteral("Facture")});
    c.registre->setEditTriggers(QAbstractItemView::NoEditTriggers);
    c.registre->horizontalHeader()->setStretchLastSection(true);
    c.csv = bouton(this, QStringLiteral("CSV…"), "csv");
    c.imprimer = bouton(this, QStringLiteral("Imprimer"), "imprimer");
    c.pdf = bouton(this, QStringLiteral("PDF…"), "pdf");

    auto* criteres = new QHBoxLayout;
    // Each criterion gets its own label placed just before its field.
    for (auto [texte, champ] : {std::pair<QString, QWidget*>{QStringLiteral("Du"), c.debut},
                                {QStringLiteral("au"), c.fin},
                                {QStringLiteral("Code"), c.code}}) {
        criteres->addWidget(new QLabel(texte, this));
        criteres->addWidget(champ);
    }
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    for (QPushButton* b : {c.csv, c.imprimer, c.pdf})
        boutons->addWidget(b);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(criteres);
    tout->addWidget(c.registre);
    tout->addLayout(boutons);

    // Each change to a criterion reads the register again, so the code box filters on every
    // keystroke.
    connect(c.debut, &QDateEdit::dateChanged, this, [this] { charger(); });
    connect(c.fin, &QDateEdit::dateChanged, this, [this] { charger(); });
    connect(c.code, &QLineEdit::textChanged, this, [this] { charger(); });
    connect(c.csv, &QPushButton::clicked, this, &FenetreTracabilite::csvClick);
    connect(c.imprimer, &QPushButton::clicked, this, &FenetreTracabilite::imprimerClick);
    connect(c.pdf, &QPushButton::clicked, this, &FenetreTracabilite::pdfClick);
}

void FenetreTracabilite::charger() {
    const auto& c = m_controles;
    QString erreur;
    const auto lues = lireRegistre(m_contexte.BaseDonnees, c.debut->date(), c.fin->date(),
                                   c.code->text(), erreur);
    // A failed read leaves an empty list, so the exports also see no rows.
    m_lignes = lues.value_or(QList<LigneRegistre>());
    // Dropping to zero rows first removes every old item before the table is resized and refilled.
    c.registre->setRowCount(0);
    c.registre->setRowCount(static_cast<int>(m_lignes.size()));
    for (int rang = 0; rang < m_lignes.size(); ++rang) {
        const QStringList textes = cellules(m_lignes[rang]);
        for (int colonne = 0; colonne < textes.size(); ++colonne)
            c.registre->setItem(rang, colonne, new QTableWidgetItem(textes[colonne]));
    }
    // The warning comes after the table has been cleared, so stale rows never sit beside an error.
    if (!lues)
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Le registre n'a pas pu être lu : ") + erreur);
}

QStringList FenetreTracabilite::lignesImprimees() const {
    return lignesImprimeesRegistre(m_lignes, m_controles.debut->date(), m_controles.fin->date(),
                                   m_controles.code->text());
}

void FenetreTracabilite::csvClick() {
    // A cancelled dialog returns an empty path, and nothing is written.
    const QString chemin = QFileDialog::getSaveFileName(
        this, QStringLiteral("Exporter le registre"),
        QDir::home().filePath(QStringLiteral("Registre de traçabilité.csv")),
        QStringLiteral("Fichiers CSV (*.csv)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (!chemin.isEmpty())
        ecrireCsv(chemin);
}

bool FenetreTracabilite::ecrireCsv(const QString& chemin) {
    QFile fichier(chemin);
    // Each step runs only if the one before succeeded: open with truncation, a write that does not
    // return -1, then flush.
    const bool ecrit = fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       fichier.write(csvRegistre(m_lignes)) >= 0 && fichier.flush();
    if (!ecrit)
        QMessageBox::information(
            this, windowTitle(),
            QStringLiteral("Le fichier « %1 » n'a pas pu être écrit.").arg(chemin));
    return ecrit;
}

void FenetreTracabilite::imprimerClick() {
    // When imprimerLignes returns true, the PDF save is offered instead; the header ties this to
    // having no printer.
    if (imprimerLignes(this, quoi, lignesImprimees()))
        pdfClick();
}

void FenetreTracabilite::pdfClick() {
    enregistrerLignesPdf(this, quoi, QStringLiteral("Registre de traçabilité.pdf"),
                         lignesImprimees());
}
