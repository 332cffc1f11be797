/*
 * A QMainWindow holding a reference to its context, which must outlive it.
 */
#pragma once
#include "contexteapplication.h"
#include <QMainWindow>
class ficheclients : public QMainWindow {
    Q_OBJECT
public:
    explicit ficheclients(ContexteApplication& contexte, QWidget* parent = nullptr);

private:
    ContexteApplication& m_contexte;
};
