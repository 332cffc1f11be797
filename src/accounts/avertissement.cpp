/*
 * Shows a modal warning titled after its window.
 */
#include "accounts/avertissement.h"

#include <QMessageBox>

void avertir(QWidget& fenetre, const QString& texte) {
    QMessageBox::warning(&fenetre, fenetre.windowTitle(), texte, QMessageBox::Ok);
}
