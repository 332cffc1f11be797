#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

// The "Enregistrer" and "Annuler" buttons of a form: "Annuler" closes it unsaved; the
// caller connects `accepted` to its saving.
QDialogButtonBox* boutonsEnregistrerAnnuler(QDialog* formulaire, QPushButton*& enregistrer,
                                            QPushButton*& annuler);
