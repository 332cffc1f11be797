/*
 * Builds an empty QMainWindow holding a reference to the application context.
 */
#include "ficheclients.h"
ficheclients::ficheclients(ContexteApplication& contexte, QWidget* parent)
    : QMainWindow(parent), m_contexte(contexte) {}
