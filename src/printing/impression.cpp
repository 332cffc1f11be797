/*
 * The print window previews one page of an invoice, prints it on a printer, or writes it as a PDF.
 * `ouvrirFacture` comes first: it sets the invoice number, the client and the duplicate flag,
 * loads the letterhead, and composes the whole document once to fill the page list. The preview
 * composes on a recording surface and paints only the page it stopped at. Printing and writing a
 * PDF read the invoice again, note a duplicate in the journal when one is asked for, and then
 * compose on a painter surface. Dragging or the scrollbar moves the page picture in steps of one
 * millimetre.
 */
#include "printing/impression.h"

#include "controls/picturebox.h"
#include "controls/saveposition.h"
#include "controls/xpcmdbutton.h"
#include "core/contexteapplication.h"
#include "core/conversion.h"
#include "core/donneesboutique.h"
#include "core/parametreini.h"
#include "core/twips.h"
#include "einvoice/pdffacture.h"
#include "printing/duplicata.h"
#include "printing/feuillea4.h"
#include "printing/surfacepeintre.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>

namespace {

// The same settings file holds both the window's position and the last folder a PDF was written
// to.
const QString fichierPlacement = QStringLiteral("imprimer");
const QString sectionPdf = QStringLiteral("pdf");
const QString clefDossierPdf = QStringLiteral("dossier");

QRect enPixels(int gauche, int haut, int largeur, int hauteur) {
    return {pixels(gauche), pixels(haut), pixels(largeur), pixels(hauteur)};
}

// When there is no default printer, the first installed one is used. With none installed this
// gives null, and `imprimClick` then offers to write a PDF instead.
std::unique_ptr<QPrinter> imprimanteParDefaut() {
    QPrinterInfo imprimante = QPrinterInfo::defaultPrinter();
    if (imprimante.isNull()) {
        const QList<QPrinterInfo> toutes = QPrinterInfo::availablePrinters();
        if (toutes.isEmpty())
            return nullptr;
        imprimante = toutes.first();
    }
    return std::make_unique<QPrinter>(imprimante, QPrinter::HighResolution);
}

int millimetresEnPixels(double millimetres) {
    // `pixelsParMmApercu` is 1440 / 25.4 / 15, about 3.78. So 210 mm gives 794 pixels and 297 mm
    // gives 1123.
    return qRound(millimetres * pixelsParMmApercu);
}

} // namespace

Impression::Impression(ContexteApplication& contexte, QWidget* parent)
    : QWidget(parent, Qt::Window), m_contexte(contexte), m_fabrique(imprimanteParDefaut) {
    setObjectName(QStringLiteral("Impression"));
    setWindowTitle(QStringLiteral("Impression"));
    setGeometry(enPixels(2580, 1680, 13575, 8805));
    creerControles();
    Load();
}

void Impression::creerControles() {
    auto& c = m_controles;
    c.imprim = new xpcmdbutton(QStringLiteral("imprim"), this);
    c.imprim->setGeometry(enPixels(0, 0, 1215, 375));
    c.pdf = new xpcmdbutton(QStringLiteral("pdf"), this);
    c.pdf->setCaption(QStringLiteral("PDF"));
    c.pdf->setGeometry(enPixels(5880, 0, 1215, 375));
    c.clef = new QLabel(QStringLiteral("Clef"), this);
    c.clef->setObjectName(QStringLiteral("clef"));
    c.clef->setGeometry(enPixels(1260, 60, 1575, 255));
    c.numeropage = new QComboBox(this);
    c.numeropage->setObjectName(QStringLiteral("numeropage"));
    c.numeropage->setEditable(true);
    // Typed text is never added to the list, which is why pressing Return is handled separately
    // below.
    c.numeropage->setInsertPolicy(QComboBox::NoInsert);
    c.numeropage->setEditText(QStringLiteral("1"));
    c.numeropage->setGeometry(enPixels(3000, 0, 2775, 315));
    c.scrollverticale = new QScrollBar(Qt::Vertical, this);
    c.scrollverticale->setObjectName(QStringLiteral("scrollverticale"));
    c.scrollverticale->setGeometry(enPixels(10080, 240, 255, 3135));
    c.scrollverticale->setSingleStep(10);
    c.scrollverticale->setPageStep(20);
    c.fondpage = new PictureBox(this);
    c.fondpage->setObjectName(QStringLiteral("fondpage"));
    c.fondpage->setBackgroundColour(QColor(0xAB, 0xAB, 0xAB));
    c.fondpage->setGeometry(enPixels(0, 360, 3615, 3015));
    c.fond = new PictureBox(c.fondpage);
    c.fond->setObjectName(QStringLiteral("fond"));
    c.fond->setBackgroundColour(Qt::white);
    c.fond->move(pixels(360), pixels(360));
    c.fond->installEventFilter(this);

    connect(c.imprim, &xpcmdbutton::Click, this, &Impression::imprimClick);
    connect(c.pdf, &xpcmdbutton::Click, this, &Impression::pdfClick);
    connect(c.numeropage, &QComboBox::textActivated, this, &Impression::numeropageClick);
    // A typed page that is no entry of the list is shown too.
    connect(c.numeropage->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        const QString tape = m_controles.numeropage->currentText();
        if (m_controles.numeropage->findText(tape) < 0)
            numeropageClick(tape);
    });
    connect(c.scrollverticale, &QScrollBar::valueChanged, this, &Impression::scrollverticaleChange);
}

void Impression::Load() {
    m_controles.SavePosition1 = SavePosition::attacher(
        *this, fichierPlacement, QStringLiteral("position"), m_contexte.programme());
    // The page picture is sized to an A4 sheet at preview scale. The scrollbar's range of 0 to 297
    // makes its value a depth in millimetres.
    m_controles.fond->setGeometry(0, m_controles.fond->y(), millimetresEnPixels(largeurPage),
                                  millimetresEnPixels(hauteurPage));
    m_controles.scrollverticale->setMaximum(static_cast<int>(hauteurPage));
}

void Impression::setFabriqueImprimante(FabriqueImprimante fabrique) {
    m_fabrique = std::move(fabrique);
}

void Impression::ouvrirFacture(const QString& numero, int clientCourant, bool duplicata) {
    m_duplicata = duplicata;
    QComboBox* pages = m_controles.numeropage;
    pages->clear();
    m_controles.clef->setText(numero);
    m_clientCourant = clientCourant;
    // The letterhead is loaded again at each opening, so a file replaced between openings is
    // picked up.
    m_entete = EnTete::charger(m_contexte.programme().folder);
    // Composing every page gives the page count and leaves the last page on screen.
    afficherPage(toutesLesPages);
    const int nombre = m_pagesComposees;
    pages->addItem(QStringLiteral("Tout"));
    // With no page composed, the list holds only "Tout".
    for (int page = 1; page <= nombre; ++page)
        pages->addItem(QString::number(page));
    pages->setCurrentIndex(0);
    show();
    raise();
}

PagesComposees Impression::imprimer(Surface& dest, int pageaimprimer) {
    // The shop's settings are read afresh on each composition.
    return ::imprimer(dest, pageaimprimer, m_contexte.BaseDonnees, m_controles.clef->text(),
                      m_clientCourant, m_entete, vendeur());
}

// The page is composed on a recording surface, which measures as the painter does, and
// only the page it ends on is painted. An invoice that cannot be read leaves a blank page.
void Impression::afficherPage(int page) {
    SurfaceEnregistree enregistrement(policeCorps());
    const PagesComposees pages = imprimer(enregistrement, page);
    // This is updated on every preview, so it always holds the last page composed.
    m_pagesComposees = pages.derniere;
    m_controles.fond->setPicture(imageFeuille(enregistrement.feuilleCourante(), pixelsParMmApercu));
    if (!pages.lue)
        signaler(pages.erreur);
}

// A page number is a 16-bit whole number; a number typed beyond that counts as none, as
// "Tout" does.
std::optional<int> Impression::pageLue(const QString& texte) {
    return entierDans(LireNombre(texte), -32768, 32767);
}

void Impression::numeropageClick(const QString& entree) {
    // "Tout", or a number outside the 16-bit range, asks for page 0.
    afficherPage(pageLue(entree).value_or(0));
}

void Impression::scrollverticaleChange(int valeur) {
    m_controles.fond->move(m_controles.fond->x(), -millimetresEnPixels(valeur));
}

// The chosen entry's page, or for "Tout" the last entry's (0 when the list holds no page).
int Impression::pageAImprimer() const {
    const QComboBox* pages = m_controles.numeropage;
    const QString choisie = pages->currentText();
    if (choisie != QStringLiteral("Tout"))
        if (const std::optional<int> page = pageLue(choisie))
            return *page;
    // For example, a list of Tout, 1, 2, 3 with "Tout" chosen gives 3.
    return pages->count() > 0 ? pageLue(pages->itemText(pages->count() - 1)).value_or(0) : 0;
}

// The invoice of `clef` for the current client; when it cannot be read, the user is told
// why, before any sheet or file is begun.
std::optional<DonneesFacture> Impression::lireFacture() {
    QString erreur;
    auto donnees = lireDonneesFacture(m_contexte.BaseDonnees, m_controles.clef->text(),
                                      m_clientCourant, &erreur);
    if (!donnees)
        signaler(erreur);
    else
        completerVendeur(*donnees, m_contexte.BaseDonnees, vendeur());
    return donnees;
}

DonneesBoutique Impression::vendeur() const {
    return lireDonneesBoutique(m_contexte.FichierParametres, m_contexte.programme());
}

void Impression::imprimClick() {
    // An empty factory counts as having no printer.
    const std::unique_ptr<QPrinter> imprimante = m_fabrique ? m_fabrique() : nullptr;
    if (!imprimante) {
        const auto reponse = QMessageBox::question(
            this, windowTitle(),
            QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.\n"
                           "Voulez-vous enregistrer la facture en PDF ?"));
        if (reponse == QMessageBox::Yes)
            pdfClick();
        return;
    }
    // The paper size is checked before the invoice is read or any duplicate is noted, so a printer
    // that refuses A4 leaves no journal entry.
    if (!imprimante->setPageSize(QPageSize(QPageSize::A4))) {
        signaler(QStringLiteral("L'imprimante « %1 » n'accepte pas le format A4.")
                     .arg(imprimante->printerName()));
        return;
    }
    const std::optional<DonneesFacture> donnees = lireFacture();
    if (!donnees)
        return;
    // The invoice is read before the duplicate is noted, so an unreadable invoice is never
    // journalled.
    if (!noterEmission())
        return;
    imprimante->setFullPage(true);
    // `nomPdf` reads the invoice again to choose between the FACTURE_ and AVOIR_ prefixes.
    imprimante->setDocName(nomPdf());
    QPainter peintre;
    if (!peintre.begin(imprimante.get())) {
        signaler(QStringLiteral("L'imprimante « %1 » n'a pas accepté la facture.")
                     .arg(imprimante->printerName()));
        return;
    }
    SurfacePeintre feuilles(peintre, *imprimante, policeCorps());
    CompositionFacture(*donnees, feuilles, m_entete).imprimer(pageAImprimer());
    peintre.end();
}

// "FACTURE_00000012.pdf", or "AVOIR_00000012.pdf" for a credit note.
QString Impression::nomPdf() const {
    const QString numero = m_controles.clef->text();
    // No error is asked for here, so an invoice that cannot be read is silently named FACTURE_.
    const auto donnees = lireDonneesFacture(m_contexte.BaseDonnees, numero, m_clientCourant);
    const bool avoir = donnees && donnees->estAvoir();
    return (avoir ? QStringLiteral("AVOIR_") : QStringLiteral("FACTURE_")) + numero +
           QStringLiteral(".pdf");
}

void Impression::pdfClick() {
    const QString dossier = ParametreINI(sectionPdf, clefDossierPdf, QString(), fichierPlacement,
                                         Lire, m_contexte.programme());
    // The dialog starts in the last folder written to, or in the home folder when there is none.
    const QString depart = QDir(dossier.isEmpty() ? QDir::homePath() : dossier).filePath(nomPdf());
    const QString chemin = QFileDialog::getSaveFileName(
        this, QStringLiteral("Enregistrer la facture en PDF"), depart,
        QStringLiteral("Documents PDF (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (chemin.isEmpty())
        return;
    // The folder is saved before writing, so it is kept even when the write then fails.
    ParametreINI(sectionPdf, clefDossierPdf, QFileInfo(chemin).absolutePath(), fichierPlacement,
                 Ecrire, m_contexte.programme());
    ecrirePdf(chemin);
}

void Impression::ecrirePdf(const QString& chemin) {
    const std::optional<DonneesFacture> donnees = lireFacture();
    if (!donnees || !noterEmission())
        return;
    // The lambda captures `donnees` by reference, which is valid only while this call is running.
    const auto composer = [&](Surface& feuilles) {
        CompositionFacture(*donnees, feuilles, m_entete).imprimer(toutesLesPages);
    };
    const PdfFacture pdf = ecrirePdfFacture(chemin, composer, m_contexte, m_controles.clef->text());
    // A file that was not written gets a generic message. Otherwise, any message from
    // `ecrirePdfFacture` is shown.
    if (!pdf.ecrit)
        signaler(QStringLiteral("Le fichier « %1 » n'a pas pu être écrit.").arg(chemin));
    else if (!pdf.message.isEmpty())
        signaler(pdf.message);
}

// A duplicate is noted in the journal before it is made; when it cannot be, it is not made.
bool Impression::noterEmission() {
    // An issue that is not a duplicate writes nothing to the journal.
    if (!m_duplicata)
        return true;
    const Resultat<int> duplicata =
        noterDuplicata(m_contexte.BaseDonnees, m_controles.clef->text());
    if (!duplicata.reussi())
        signaler(duplicata.erreur);
    return duplicata.reussi();
}

void Impression::signaler(const QString& texte) {
    QMessageBox::information(this, windowTitle(), texte);
}

// A window made smaller than the top of the page area leaves it empty, never negative.
void Impression::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    auto& c = m_controles;
    const int haut = c.fondpage->y();
    // For example, a window 200 pixels tall with the page area starting at 24 leaves 176 pixels
    // for it.
    const int hauteur = qMax(0, height() - haut);
    const int largeurBarre = c.scrollverticale->width();
    c.fondpage->setGeometry(0, haut, qMax(0, width() - largeurBarre), hauteur);
    c.scrollverticale->setGeometry(c.fondpage->width(), haut, largeurBarre, hauteur);
}

// Dragging the page with the left button scrolls it, under a crosshair pointer.
bool Impression::eventFilter(QObject* objet, QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    // Only the page picture's three mouse events are handled here. Everything else goes to the
    // base filter.
    if (objet != m_controles.fond ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
         type != QEvent::MouseButtonRelease))
        return QWidget::eventFilter(objet, evenement);
    auto* souris = static_cast<QMouseEvent*>(evenement);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (souris->button() == Qt::LeftButton) {
            m_glisse = true;
            m_depart = souris->globalPosition().toPoint();
            m_valeurDepart = m_controles.scrollverticale->value();
            m_controles.fond->setCursor(Qt::CrossCursor);
        }
        // Returning false lets the picture still receive the event after the drag state is
        // updated.
        return false;
    case QEvent::MouseMove:
        if (m_glisse) {
            const int deplacement = souris->globalPosition().toPoint().y() - m_depart.y();
            // The offset is in screen pixels, converted to millimetres. Dragging 38 pixels down
            // lowers the value by 10 mm, so the page follows the pointer. The scrollbar clamps the
            // value to 0 to 297.
            m_controles.scrollverticale->setValue(m_valeurDepart -
                                                  qRound(deplacement / pixelsParMmApercu));
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (souris->button() == Qt::LeftButton && m_glisse) {
            m_glisse = false;
            m_controles.fond->unsetCursor();
        }
        return false;
    default:
        return false;
    }
}
