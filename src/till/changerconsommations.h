#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class ContexteApplication;
class PictureBox;
class QFrame;
class QLabel;
class QLineEdit;
class xpcmdbutton;

// The product editor: one product of the catalogue over a dimmed picture of the screen.
// The caller sets the code, hands itself to DefinirFenetreAppelante (which disables it)
// and shows the window; each of the three buttons enables the caller again and closes
// and deletes the editor.
class Changerconsommations : public QWidget {
    Q_OBJECT

public:
    explicit Changerconsommations(ContexteApplication& contexte, QWidget* parent = nullptr);

    // Disables the caller and remembers it, to enable it again when the editor closes.
    void DefinirFenetreAppelante(QWidget* appelant);

    // The code of the product edited, shown by `reservation`; set before showing.
    void setCode(const QString& code);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void construireFond();
    void construireChamps();
    void construireBoutons();
    std::optional<qlonglong> code() const;
    void premiereActivation();
    void validerClick();
    void supprimerClick();
    void QuitterClick();

    ContexteApplication& m_contexte;
    PictureBox* m_dessin;
    QFrame* m_fond;
    QLabel* m_reservation = nullptr;
    std::array<QLineEdit*, 5> m_champs{};
    QPointer<QWidget> m_appelant;
    bool m_champsRemplis = false;
    bool m_produitLu = false; // the code is a product of the catalogue
};

// The till's side of the hand-off: opens the editor on `code` over `appelant`, which
// stays disabled meanwhile, and returns once the editor has closed and enabled it again.
// The caller rebuilds what shows the catalogue afterwards.
void ouvrirEditeurProduit(ContexteApplication& contexte, QWidget* appelant, const QString& code);
