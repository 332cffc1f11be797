/*
 * Every 20 ms the active modal widget is polled and answered. An input dialog gets the next queued
 * answer. A message box has its text recorded and is closed with its OK button, or rejected when
 * it has none.
 */
#include "messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

MessageBoxes::MessageBoxes() {
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxes::answer);
    m_timer.start(20);
}

void MessageBoxes::answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        m_prompts.append(input->labelText());
        // Once the queued answers run out, the null QString cancels each further input dialog.
        const QString reponse = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        if (reponse.isNull()) {
            input->reject();
            return;
        }
        input->setTextValue(reponse);
        input->accept();
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box)
        return;
    m_texts.append(box->text());
    if (QAbstractButton* bouton = box->button(QMessageBox::Ok))
        bouton->click();
    else
        box->reject();
}
