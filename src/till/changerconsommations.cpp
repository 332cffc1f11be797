/*
 * A frameless editor for one catalogue product, run by ouvrirEditeurProduit, which holds the
 * caller in a local event loop until the editor is destroyed. The code is set before the editor is
 * shown. The first showEvent reads that row and fills the fields, and validerClick or
 * supprimerClick writes through the catalogue functions and then closes. Closing enables the
 * calling window again, and WA_DeleteOnClose deletes the editor, whose destroyed signal ends the
 * wait. m_champs follows the order of Champs: family, label, price, rate, measure.
 */
#include "till/changerconsommations.h"

#include "controls/librairiegraphique.h"
#include "controls/picturebox.h"
#include "controls/xpcmdbutton.h"
#include "core/contexteapplication.h"
#include "core/conversion.h"
#include "till/catalogueproduits.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <utility>

namespace {

// Places in pixels on the panel (488 x 241, that is 7320 x 3615 twips).
constexpr QSize TailleFond(488, 241);
// Labels start at 16 and fields at 112, so each label is 96 pixels wide.
constexpr int GaucheEtiquettes = 16;
constexpr int GaucheChamps = 112;
constexpr int HautPremierChamp = 44;
// Field i sits at 44 + 36·i. The fifth field is at 188 and ends at 210, inside the panel's 241.
constexpr int PasChamps = 36;
constexpr QSize TailleChamp(232, 22);
// The three buttons step down by 56: the last one is at 156 and ends at 196. The button column
// ends at 472, inside the panel's 488.
constexpr QRect PremierBouton(368, 44, 104, 40);
constexpr int PasBoutons = 56;

struct DefinitionChamp {
    const char* etiquette;
    const char* tag;
};
// The order here is the index order of m_champs and the order of SaisieProduit's fields;
// validerClick relies on both.
constexpr std::array<DefinitionChamp, 5> Champs{{{"Famille", "famille"},
                                                 {"Libellé", "Libelle"},
                                                 {"Prix", "prix"},
                                                 {"Taux TVA", "tauxtva"},
                                                 {"Mesure", "mesure"}}};

// Example: nomElement("champs", 2) gives "champs(2)".
QString nomElement(const char* nom, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(index);
}

QString texteTexte(const QVariant& valeur) {
    return NulVersVide(valeur).toString();
}

QString texteNombre(const QVariant& valeur) {
    // A null price or rate shows as an empty field, and an empty field is written back as null, so
    // an untouched null keeps its value.
    return valeur.isNull() ? QString() : TexteNombre(valeur.toDouble());
}

} // namespace

Changerconsommations::Changerconsommations(ContexteApplication& contexte, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool), m_contexte(contexte),
      m_dessin(new PictureBox(this)), m_fond(new QFrame(m_dessin)) {
    setObjectName(QStringLiteral("Changerconsommations"));
    // With this attribute, close() also deletes the editor, and the deletion is what ends
    // ouvrirEditeurProduit's wait.
    setAttribute(Qt::WA_DeleteOnClose);
    m_dessin->setObjectName(QStringLiteral("dessin"));
    m_dessin->setBackgroundColour(QColor(255, 128, 128));
    construireFond();
    construireChamps();
    construireBoutons();
    Librairie_Graphique::PeindreFondFenetre(*m_dessin, *m_fond);
}

void Changerconsommations::construireFond() {
    m_fond->setObjectName(QStringLiteral("Fond"));
    m_fond->setFrameShape(QFrame::Panel);
    m_fond->setFrameShadow(QFrame::Raised);
    m_fond->setAutoFillBackground(true);
    m_fond->resize(TailleFond);
    auto* label2 = new QLabel(QStringLiteral("Code article :"), m_fond);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setGeometry(GaucheEtiquettes, 12, GaucheChamps - GaucheEtiquettes, 20);
    m_reservation = new QLabel(m_fond);
    m_reservation->setObjectName(QStringLiteral("reservation"));
    m_reservation->setGeometry(GaucheChamps, 12, TailleChamp.width(), 20);
}

void Changerconsommations::construireChamps() {
    for (int i = 0; i < static_cast<int>(Champs.size()); ++i) {
        const int haut = HautPremierChamp + i * PasChamps;
        auto* etiquette = new QLabel(QString::fromUtf8(Champs[i].etiquette), m_fond);
        etiquette->setObjectName(nomElement("Label1", i));
        etiquette->setGeometry(GaucheEtiquettes, haut, GaucheChamps - GaucheEtiquettes,
                               TailleChamp.height());
        auto* champ = new QLineEdit(m_fond);
        champ->setObjectName(nomElement("champs", i));
        champ->setProperty("Tag", QString::fromLatin1(Champs[i].tag));
        champ->setGeometry(QRect(QPoint(GaucheChamps, haut), TailleChamp));
        m_champs[i] = champ;
    }
}

void Changerconsommations::construireBoutons() {
    // Buttons are stacked from the top in this order: valider, supprimer, Quitter. Each is
    // connected to its handler.
    const std::array<std::pair<const char*, void (Changerconsommations::*)()>, 3> boutons{{
        {"valider", &Changerconsommations::validerClick},
        {"supprimer", &Changerconsommations::supprimerClick},
        {"Quitter", &Changerconsommations::QuitterClick},
    }};
    for (int i = 0; i < static_cast<int>(boutons.size()); ++i) {
        auto* bouton = new xpcmdbutton(QLatin1String(boutons[i].first), m_fond);
        bouton->setGeometry(PremierBouton.translated(0, i * PasBoutons));
        connect(bouton, &xpcmdbutton::Click, this, boutons[i].second);
    }
}

void Changerconsommations::DefinirFenetreAppelante(QWidget* appelant) {
    m_appelant = appelant;
    // A null caller is allowed; then nothing is disabled.
    if (appelant)
        appelant->setEnabled(false);
}

void Changerconsommations::setCode(const QString& code) {
    m_reservation->setText(code);
}

// Read back from the label. A blank or non-numeric code gives nothing, and then validerClick and
// supprimerClick skip the database and only close.
std::optional<qlonglong> Changerconsommations::code() const {
    bool lu = false;
    const qlonglong valeur = m_reservation->text().trimmed().toLongLong(&lu);
    return lu ? std::optional<qlonglong>(valeur) : std::nullopt;
}

void Changerconsommations::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Guarded so that showing the editor again does not overwrite what the user has typed.
    if (!m_champsRemplis)
        premiereActivation();
}

// Fills the fields once per editor; a code with no product leaves them empty.
void Changerconsommations::premiereActivation() {
    m_champsRemplis = true;
    const auto numero = code();
    const auto fiche = numero ? lireProduit(m_contexte.BaseDonnees, *numero) : std::nullopt;
    if (!fiche)
        return;
    // Set only for a row that was really read; validerClick warns about a missing rate only in
    // that case.
    m_produitLu = true;
    m_champs[0]->setText(texteTexte(fiche->famille));
    m_champs[1]->setText(texteTexte(fiche->libelle));
    m_champs[2]->setText(texteNombre(fiche->prix));
    m_champs[3]->setText(texteNombre(fiche->tauxTva));
    m_champs[4]->setText(texteTexte(fiche->mesure));
}

// A rate that is not a percentage is refused and the editor stays open on it; a product
// left without a rate is saved, and the user told that it will be sold at the default. A write
// the database refuses is not reported: the editor closes all the same.
void Changerconsommations::validerClick() {
    const QString taux = m_champs[3]->text();
    // An empty rate is not checked here. Example: "5,5" passes, while "150" and "5,555" are
    // refused.
    if (!taux.trimmed().isEmpty() && !lireTauxSaisi(taux)) {
        QMessageBox::warning(this, QString(),
                             QStringLiteral("Le taux de TVA « %1 » n'est pas accepté : tapez un "
                                            "nombre de 0 à 100, avec une virgule ou un point et "
                                            "deux décimales au plus (5,5 par exemple).")
                                 .arg(taux.trimmed()),
                             QMessageBox::Ok);
        m_champs[3]->setFocus();
        return;
    }
    // Without a code nothing is written, but the editor still closes.
    if (const auto numero = code())
        enregistrerProduit(m_contexte.BaseDonnees, *numero,
                           {m_champs[0]->text(), m_champs[1]->text(), m_champs[2]->text(), taux,
                            m_champs[4]->text()});
    if (m_produitLu && taux.trimmed().isEmpty())
        QMessageBox::warning(this, QString(),
                             QStringLiteral("Cet article n'a pas de taux de TVA : il sera vendu "
                                            "au taux par défaut de la boutique."),
                             QMessageBox::Ok);
    // Goes through closeEvent, then the editor is deleted.
    close();
}

// A refused deletion is reported and the product stays; the editor closes either way.
void Changerconsommations::supprimerClick() {
    if (const auto numero = code()) {
        const QString raison = supprimerProduit(m_contexte.BaseDonnees, *numero);
        if (!raison.isEmpty())
            QMessageBox::warning(this, QString(),
                                 QStringLiteral("L'article %1 n'a pas pu être supprimé : la base "
                                                "de données a refusé la suppression.\n%2")
                                     .arg(*numero)
                                     .arg(raison),
                                 QMessageBox::Ok);
    }
    close();
}

void Changerconsommations::QuitterClick() {
    close();
}

// However the editor closes, the caller gets its hand back.
void Changerconsommations::closeEvent(QCloseEvent* event) {
    if (m_appelant)
        m_appelant->setEnabled(true);
    event->accept();
}

void ouvrirEditeurProduit(ContexteApplication& contexte, QWidget* appelant, const QString& code) {
    auto* editeur = new Changerconsommations(contexte);
    editeur->setCode(code);
    editeur->DefinirFenetreAppelante(appelant);
    // The editor has no parent, so it opens as its own tool window. This function returns only
    // once the editor has been destroyed.
    QEventLoop attente;
    // destroyed is emitted when the editor is deleted after closing, which quits the local loop.
    QObject::connect(editeur, &QObject::destroyed, &attente, &QEventLoop::quit);
    editeur->show();
    attente.exec();
}
