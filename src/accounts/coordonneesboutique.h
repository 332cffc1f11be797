#pragma once

#include "core/donneesboutique.h"

#include <QDialog>

#include <array>

class ContexteApplication;
class QCheckBox;
class QLineEdit;
class QPushButton;

// "Coordonnées de la boutique": the shop's legal data, asked once and kept in section
// "boutique" of the settings file. A wrong SIRET, VAT number or IBAN is refused, the
// field named, and nothing is saved.
class CoordonneesBoutique : public QDialog {
    Q_OBJECT

public:
    explicit CoordonneesBoutique(ContexteApplication& contexte, QWidget* parent = nullptr);

    // One text field of the form: its label, its objectName and the datum it holds.
    struct Champ {
        const char* nom;
        const char* libelle;
        QString DonneesBoutique::*donnee;
    };
    static const std::array<Champ, 15> champs;

    // The named controls; `textes` in the order of `champs`.
    struct Controles {
        std::array<QLineEdit*, 15> textes;
        QCheckBox* tvaSurDebits;
        QCheckBox* mentionsEnPied;
        QPushButton* enregistrer;
        QPushButton* annuler;
    };
    const Controles& controles() const { return m_controles; }

    // Checks and saves the form, then closes it; a wrong number is named and nothing saved.
    void enregistrerClick();

private:
    void creerControles();
    void remplir(const DonneesBoutique& donnees);
    DonneesBoutique lues() const;

    ContexteApplication& m_contexte;
    Controles m_controles{};
};

// Opens the form over `parent`, which it keeps from use until closed.
void ouvrirCoordonneesBoutique(ContexteApplication& contexte, QWidget* parent);
