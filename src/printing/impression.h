#pragma once

#include "printing/compositionfacture.h"
#include "printing/entete.h"

#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class ContexteApplication;
class PictureBox;
class QComboBox;
class QLabel;
class QPrinter;
class QScrollBar;
class SavePosition;
class Surface;
class xpcmdbutton;

// The print preview: one invoice or credit note shown as an A4 page, a page chooser, a
// vertical scroll bar (the page can also be dragged with the mouse), and buttons to print
// it on A4 to the default printer or to save it as a PDF file (a Factur-X file when it
// can be, see einvoice/pdffacture.h). The invoice is the one whose number `clef` shows;
// every page shown is composed afresh from the database.
class Impression : public QWidget {
    Q_OBJECT

public:
    explicit Impression(ContexteApplication& contexte, QWidget* parent = nullptr);

    // The opening sequence: the number into `clef`, the whole document composed (the page
    // shows its last page), the page list "Tout", "1" … "n", the window shown.
    void ouvrirFacture(const QString& numero, int clientCourant, bool duplicata = false);

    // Composes the invoice of `clef` for the current client on `dest` up to page
    // `pageaimprimer`.
    PagesComposees imprimer(Surface& dest, int pageaimprimer);

    // Where printing goes; by default the default printer (none when no printer exists).
    using FabriqueImprimante = std::function<std::unique_ptr<QPrinter>()>;
    void setFabriqueImprimante(FabriqueImprimante fabrique);

    // The named controls.
    struct Controles {
        xpcmdbutton* imprim;
        xpcmdbutton* pdf;
        QLabel* clef;
        QComboBox* numeropage;
        QScrollBar* scrollverticale;
        PictureBox* fondpage;
        PictureBox* fond;
        SavePosition* SavePosition1;
    };
    const Controles& controles() const { return m_controles; }

    void imprimClick();
    void pdfClick();
    // Shows the page an entry of the page list names ("Tout" shows the last page).
    void numeropageClick(const QString& entree);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void creerControles();
    void Load();
    void afficherPage(int page);
    void scrollverticaleChange(int valeur);
    int pageAImprimer() const;
    static std::optional<int> pageLue(const QString& texte);
    std::optional<DonneesFacture> lireFacture();
    // The shop's legal data, as the settings file holds them now.
    DonneesBoutique vendeur() const;
    void ecrirePdf(const QString& chemin);
    QString nomPdf() const;
    bool noterEmission();
    void signaler(const QString& texte);

    ContexteApplication& m_contexte;
    Controles m_controles{};
    FabriqueImprimante m_fabrique;
    EnTete m_entete;
    int m_clientCourant = 0;
    bool m_duplicata = false;
    int m_pagesComposees = 0; // the last page of the last composition shown
    QPoint m_depart;
    int m_valeurDepart = 0;
    bool m_glisse = false;
};
