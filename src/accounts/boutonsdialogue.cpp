/*
 * Builds a form's save and cancel buttons, returning them through the reference parameters.
 */
#include "accounts/boutonsdialogue.h"

QDialogButtonBox* boutonsEnregistrerAnnuler(QDialog* formulaire, QPushButton*& enregistrer,
                                            QPushButton*& annuler) {
    auto* boutons = new QDialogButtonBox(formulaire);
    enregistrer = boutons->addButton(QStringLiteral("Enregistrer"), QDialogButtonBox::AcceptRole);
    enregistrer->setObjectName(QStringLiteral("enregistrer"));
    annuler = boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    annuler->setObjectName(QStringLiteral("annuler"));
    // Only rejected is connected here; accepted is left to the caller's saving.
    QObject::connect(boutons, &QDialogButtonBox::rejected, formulaire, &QDialog::reject);
    return boutons;
}
