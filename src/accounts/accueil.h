#pragma once

#include <QFrame>

#include <functional>

class QVBoxLayout;

// The welcome of a shop just begun, in the right-hand pane while no client is shown: what
// the program does, the first steps as buttons, and where to look at the demo shop. It
// fills its parent pane, following its size.
class Accueil : public QFrame {
    Q_OBJECT

public:
    explicit Accueil(QWidget* parent);

    // Adds a first step below the others: a button named `nom` showing `texte` and
    // `explication`, running `action` when pressed.
    void ajouterAction(const char* nom, const QString& texte, const QString& explication,
                       std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remplirPanneau();

    QVBoxLayout* m_actions;
};
