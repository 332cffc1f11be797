/*
 * Builds the about window, fills its text panel and starts update checks. The window also serves
 * as the check's log, writing into the same panel. ouvrir keeps a single window through a guarded
 * pointer that clears itself when the window, deleted on close, goes away. miseAJour reuses that
 * window and starts a check. closeEvent stops any check before the window is deleted, so a check
 * never writes into a panel that is gone.
 */
#include "about/intro.h"

#include "about/infosprogramme.h"
#include "about/verificationmiseajour.h"
#include "about/zonetexte.h"
#include "controls/placementtwips.h"
#include "controls/xpcmdbutton.h"
#include "core/parametreini.h"
#include "core/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

namespace {

// The QPointer turns null when the window deletes itself on close, so the next ouvrir builds a new
// one.
QPointer<intro> fenetreOuverte;

} // namespace

// The check gets this window as its log and as its parent, so it is deleted along with the window.
intro::intro(ContexteApplication& contexte, QWidget* fenetreMere)
    : QWidget(fenetreMere, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_contexte(contexte), m_infos(new ZoneTexte(this)), m_fermer(new xpcmdbutton(this)),
      m_label1(new QLabel(mentionLegale(), this)),
      m_verification(new VerificationMiseAJour(*this, this)) {
    setObjectName(QStringLiteral("intro"));
    setWindowTitle(QStringLiteral("PX-BOUCHERIE"));
    setAttribute(Qt::WA_DeleteOnClose);
    move(pixels(2895), pixels(3360));
    setFixedSize(pixels(8940), pixels(4410));

    m_infos->setObjectName(QStringLiteral("infos"));
    placerEnTwips(m_infos, 5520, 120, 3255, 3135);
    QPalette couleurs = m_infos->palette();
    couleurs.setColor(QPalette::Window, QColor(212, 208, 200)); // the inactive border
    m_infos->setPalette(couleurs);

    m_fermer->setObjectName(QStringLiteral("xpcmdbutton1"));
    m_fermer->setCaption(QStringLiteral("fermer"));
    m_fermer->setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    placerEnTwips(m_fermer, 7440, 3360, 1335, 495);
    // Closing runs closeEvent, which stops the check, and WA_DeleteOnClose then deletes the
    // window.
    connect(m_fermer, &xpcmdbutton::Click, this, &QWidget::close);

    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    placerEnTwips(m_label1, 240, 4080, 8415, 255);

    // The check's end is passed on as this window's own verificationTerminee signal.
    connect(m_verification, &VerificationMiseAJour::terminee, this, &intro::verificationTerminee);
}

intro& intro::ouvrir(ContexteApplication& contexte, QWidget* fenetreMere) {
    // Load runs only for a new window; a window already open keeps its panel, including a log
    // still being written.
    if (!fenetreOuverte) {
        fenetreOuverte = new intro(contexte, fenetreMere);
        fenetreOuverte->Load();
    }
    fenetreOuverte->show();
    fenetreOuverte->raise();
    fenetreOuverte->activateWindow();
    return *fenetreOuverte;
}

intro& intro::miseAJour(ContexteApplication& contexte, QWidget* fenetreMere) {
    intro& fenetre = ouvrir(contexte, fenetreMere);
    fenetre.VerifierMiseAJour();
    return fenetre;
}

void intro::Load() {
    const InfosProgramme infos = infosProgramme(m_contexte.programme());
    m_infos->Cls();
    m_infos->Print(QStringLiteral("Logiciels : ") + infos.logiciel, true);
    m_infos->Print(QStringLiteral("Société : ") + infos.societe, true);
    m_infos->Print(QStringLiteral("Version : ") + infos.version.texte(), true);
    m_infos->Print(QStringLiteral("Copyright : ") + infos.copyright, true);
}

void intro::VerifierMiseAJour() {
    // A second request while a check runs is ignored, so the panel never holds two interleaved
    // logs.
    if (m_verification->enCours())
        return;
    ParametresVerification parametres;
    // The address and the authorities are read from section "system" each time a check starts, so
    // a change there applies to the next check.
    parametres.baseUrl = m_contexte.parametre(
        QStringLiteral("system"), QStringLiteral("miseajour url"), QString(), LireEtGarderDefaut);
    parametres.autorites = m_contexte.parametre(
        QStringLiteral("system"), QStringLiteral("miseajour certificats"), QString(), Lire);
    parametres.nomProgramme = m_contexte.programme().baseName;
    parametres.version = versionDuProgramme();
    parametres.dossierProgramme = m_contexte.programme().folder;
    // These are the limits last given to setDelais, or DelaisTransfert's defaults when setDelais
    // was never called.
    parametres.delais = m_delais;
    m_verification->demarrer(parametres);
}

bool intro::verificationEnCours() const {
    return m_verification->enCours();
}

void intro::closeEvent(QCloseEvent* event) {
    // The check is stopped first, so no transfer can end after the panel is gone.
    m_verification->arreter();
    QWidget::closeEvent(event);
}

// The window's picture: a butcher's red, darker at the bottom, with the program's name.
void intro::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient degrade(0, 0, 0, height());
    degrade.setColorAt(0, QColor(168, 40, 40));
    degrade.setColorAt(1, QColor(72, 12, 12));
    painter.fillRect(rect(), degrade);
    painter.setPen(Qt::white);
    QFont titre(QStringLiteral("Liberation Sans"), 26, QFont::Bold);
    painter.setFont(titre);
    const QRect zone(pixels(240), pixels(600), pixels(5040), pixels(1200));
    painter.drawText(zone, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PLIXOR"));
    titre.setPointSize(16);
    titre.setBold(false);
    painter.setFont(titre);
    painter.drawText(zone.translated(0, zone.height()), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Boucherie"));
}

// These three overrides are the check's log: text, colour and weight all go to the infos panel, at
// its cursor.
void intro::ecrire(const QString& texte, bool finLigne) {
    m_infos->Print(texte, finLigne);
}

void intro::couleur(CouleurTexte couleur) {
    switch (couleur) {
    case CouleurTexte::Noir:
        m_infos->setForeColor(Qt::black);
        break;
    case CouleurTexte::Vert:
        m_infos->setForeColor(QColor(0, 192, 0));
        break;
    case CouleurTexte::Rouge:
        m_infos->setForeColor(QColor(255, 0, 0));
        break;
    }
}

void intro::gras(bool gras) {
    m_infos->setFontBold(gras);
}
