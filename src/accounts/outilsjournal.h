#pragma once

#include "core/contexteapplication.h"

#include <QWidget>

// "Vérifier le journal": the journal of the open database checked, and the answer shown,
// "Journal intègre" or the first fault found.
void verifierLeJournal(ContexteApplication& contexte, QWidget* parent);

// "Clôtures…": the window of the journal's closings, over the main window.
void ouvrirClotures(ContexteApplication& contexte, QWidget* parent);

// "Archiver une période…": a closed month or year chosen among the closings, archived
// into the program folder's "Archives", and the file named.
void archiverUnePeriode(ContexteApplication& contexte, QWidget* parent);
// "Registre de traçabilité…": the window of the traceability register, over the main
// window.
void ouvrirTracabilite(ContexteApplication& contexte, QWidget* parent);
