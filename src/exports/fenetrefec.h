#pragma once

#include <QDialog>
#include <QList>

class ContexteApplication;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// "Exporter les écritures (FEC)": the period, the destination folder and the accounts of
// the export, which are kept in the settings file when the file is written.
class FenetreFec : public QDialog {
    Q_OBJECT

public:
    explicit FenetreFec(ContexteApplication& contexte, QWidget* parent = nullptr);

    // The named controls; `comptes` in the order of champsReglagesFec().
    struct Controles {
        QDateEdit* du;
        QDateEdit* au;
        QLineEdit* dossier;
        QPushButton* parcourir;
        QList<QLineEdit*> comptes;
        QCheckBox* utf8;
        QPushButton* exporter;
    };
    const Controles& controles() const { return m_controles; }

    // Writes the file and tells the user where, or why it could not.
    void exporterClick();

private:
    QWidget* creerPeriode();
    QWidget* creerComptes();
    void charger();
    void enregistrerReglages();

    ContexteApplication& m_contexte;
    Controles m_controles{};
};
