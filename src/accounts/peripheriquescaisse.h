#pragma once

#include <QDialog>

#include <array>

class ContexteApplication;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Périphériques de caisse": the scale (section "balance"), the meanings of the in-store
// label prefixes (section "etiquettes") and the receipt printer (section "imprimante
// ticket"), with the legal-metrology notice. A printer address that cannot be read is
// refused and nothing is saved.
class PeripheriquesCaisse : public QDialog {
    Q_OBJECT

public:
    explicit PeripheriquesCaisse(ContexteApplication& contexte, QWidget* parent = nullptr);

    // The in-store prefixes, 20 to 29, each read as a weight, a price or nothing.
    static constexpr int premierPrefixe = 20;
    static constexpr int nombrePrefixes = 10;

    struct Controles {
        QLabel* metrologie;
        QLineEdit* port;
        QComboBox* protocole;
        std::array<QComboBox*, nombrePrefixes> prefixes; // "prefixe20" to "prefixe29"
        QLineEdit* adresse;
        QComboBox* largeur;
        QCheckBox* tiroir;
        QPushButton* enregistrer;
        QPushButton* annuler;
    };
    const Controles& controles() const { return m_controles; }

    void enregistrerClick();

private:
    QWidget* creerBalance();
    QWidget* creerEtiquettes();
    QWidget* creerImprimante();
    void remplir();
    QString lire(const QString& section, const QString& cle, const QString& defaut) const;
    void ecrire(const QString& section, const QString& cle, const QString& valeur) const;

    ContexteApplication& m_contexte;
    Controles m_controles{};
};

// Opens the form over `parent`, which it keeps from use until closed.
void ouvrirPeripheriquesCaisse(ContexteApplication& contexte, QWidget* parent);
