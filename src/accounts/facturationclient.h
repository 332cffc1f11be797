#pragma once

#include <QDialog>

class ContexteApplication;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Facturation électronique": a client's optional SIREN, intra-EU VAT number and delivery
// address, opened from the client record and saved on its own. A wrong SIREN or VAT
// number is refused, the field named, and nothing is saved.
class FacturationClient : public QDialog {
    Q_OBJECT

public:
    FacturationClient(ContexteApplication& contexte, int numero, QWidget* parent = nullptr);

    struct Controles {
        QLineEdit* siren;
        QLineEdit* tvaIntracom;
        QPlainTextEdit* livraison;
        QPushButton* enregistrer;
        QPushButton* annuler;
    };
    const Controles& controles() const { return m_controles; }

    void enregistrerClick();

private:
    void creerControles();

    ContexteApplication& m_contexte;
    int m_numero;
    Controles m_controles{};
};
