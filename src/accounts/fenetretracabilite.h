#pragma once

#include "exports/registretracabilite.h"

#include <QDialog>

class ContexteApplication;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Registre de traçabilité": for a period, every line sold with an animal code, by code
// then date, with its product, quantity, client and invoice; the search box keeps one
// code's lines as it is typed. Exported as a spreadsheet file, printed on A4 or written
// as a PDF file.
class FenetreTracabilite : public QDialog {
    Q_OBJECT

public:
    explicit FenetreTracabilite(ContexteApplication& contexte, QWidget* parent = nullptr);

    // The named controls.
    struct Controles {
        QDateEdit* debut;
        QDateEdit* fin;
        QLineEdit* code;
        QTableWidget* registre;
        QPushButton* csv;
        QPushButton* imprimer;
        QPushButton* pdf;
    };
    const Controles& controles() const { return m_controles; }

    void csvClick();
    void imprimerClick();
    void pdfClick();
    // Writes the register shown to `chemin` as a spreadsheet file; false, the user told,
    // when it cannot.
    bool ecrireCsv(const QString& chemin);

private:
    void creerControles();
    void charger();
    QStringList lignesImprimees() const;

    ContexteApplication& m_contexte;
    Controles m_controles{};
    QList<LigneRegistre> m_lignes;
};
