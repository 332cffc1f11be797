/*
 * Builds the welcome panel: a title, a presentation, a column of first-step buttons that callers
 * add, and a note about the demo shop. The panel is placed inside its parent's contents rect,
 * inset by marge on every side, and it watches the parent's resize events to stay placed there.
 */
#include "accounts/accueil.h"

#include "core/twips.h"

#include <QCommandLinkButton>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The panel stands where the tabs of a client stand, 120 twips inside the pane.
const int marge = pixels(120);

// Word wrap lets long texts break at the panel's width; the object name lets each label be found
// by name.
QLabel* texteNomme(const char* nom, const QString& texte, QWidget* parent) {
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(QLatin1String(nom));
    etiquette->setWordWrap(true);
    return etiquette;
}

} // namespace

// m_actions is created without a parent and is taken over once remplirPanneau adds it to the
// column.
Accueil::Accueil(QWidget* parent) : QFrame(parent), m_actions(new QVBoxLayout) {
    setObjectName(QStringLiteral("accueil"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    remplirPanneau();
    // The parent must not be null; the filter is what keeps the panel sized to it from now on.
    parent->installEventFilter(this);
    // The first placement is set here, since a parent that already has its size sends no resize
    // event.
    setGeometry(parent->contentsRect().adjusted(marge, marge, -marge, -marge));
}

void Accueil::remplirPanneau() {
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(24, 20, 24, 20);
    colonne->setSpacing(10);
    QLabel* titre = texteNomme("accueilTitre", QStringLiteral("Bienvenue"), this);
    QFont gras = titre->font();
    gras.setBold(true);
    gras.setPointSizeF(gras.pointSizeF() * 1.5);
    titre->setFont(gras);
    colonne->addWidget(titre);
    colonne->addWidget(texteNomme(
        "accueilPresentation",
        QStringLiteral("Ce programme tient la caisse de la boucherie et les comptes de ses "
                       "clients : les ventes sont frappées en caisse sur le ticket d'un client, "
                       "puis facturées, payées et lettrées depuis sa fiche.\nLa boutique est "
                       "encore vide : voici par où commencer."),
        this));
    // Buttons added later by ajouterAction appear between the presentation and the demo note,
    // where this layout stands.
    colonne->addLayout(m_actions);
    colonne->addWidget(texteNomme(
        "accueilDemo",
        QStringLiteral("Pour découvrir le programme sur une boutique d'exemple, lancez "
                       "« make demo » depuis le dossier de ses sources : elle a son propre "
                       "dossier et ne touche pas à celle-ci."),
        this));
    // The stretch keeps the content at the top of the panel.
    colonne->addStretch();
}

void Accueil::ajouterAction(const char* nom, const QString& texte, const QString& explication,
                            std::function<void()> action) {
    auto* bouton = new QCommandLinkButton(texte, explication, this);
    bouton->setObjectName(QLatin1String(nom));
    // The action is moved into the lambda; clicked's checked argument is ignored.
    connect(bouton, &QCommandLinkButton::clicked, this, [action = std::move(action)] { action(); });
    m_actions->addWidget(bouton);
}

bool Accueil::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->contentsRect().adjusted(marge, marge, -marge, -marge));
    // The base result is returned, so the parent still gets its resize.
    return QFrame::eventFilter(watched, event);
}
