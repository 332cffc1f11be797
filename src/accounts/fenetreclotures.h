#pragma once

#include "journal/lectureclotures.h"

#include <QDialog>

class ContexteApplication;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "Clôtures": the journal's closings, newest first, and the chosen one in full, to be
// printed on A4 or written as a PDF file.
class FenetreClotures : public QDialog {
    Q_OBJECT

public:
    explicit FenetreClotures(ContexteApplication& contexte, QWidget* parent = nullptr);

    // The named controls.
    struct Controles {
        QListWidget* liste;
        QPlainTextEdit* detail;
        QPushButton* imprimer;
        QPushButton* pdf;
    };
    const Controles& controles() const { return m_controles; }

    // The shown closing on the default printer; without a printer, as a PDF file.
    void imprimerClick();
    void pdfClick();
    // Writes the shown closing to `chemin`; false, the user told, when it cannot.
    bool ecrirePdf(const QString& chemin);

private:
    void creerControles();
    void charger();
    void montrer();
    QStringList lignesMontrees() const;

    ContexteApplication& m_contexte;
    Controles m_controles{};
    QList<Cloture> m_clotures; // newest first, as listed
    QString m_empreinte;
};
