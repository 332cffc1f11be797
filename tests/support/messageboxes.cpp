#include "messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

MessageBoxes::MessageBoxes() {
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxes::answer);
    m_timer.start(20);
}

void MessageBoxes::answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    m_texts.append(box->text());
    if (QAbstractButton* bouton = box->button(QMessageBox::Ok))
        bouton->click();
    else
        box->reject();
}
