#pragma once

class ContexteApplication;
class QWidget;

// A product made from outside the till: a new code without a family, completed in the
// product editor over `appelant` (disabled meanwhile), the family typed by hand. A
// product left with neither family nor label (the editor quit at once) is taken away
// again, as it could not be reached from the till. Returns once the editor has closed.
void creerProduitHorsCaisse(ContexteApplication& contexte, QWidget* appelant);
