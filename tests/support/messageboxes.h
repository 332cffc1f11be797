#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers every message box that opens while it lives, pressing its default button
// (OK), and keeps their texts in order of appearance. Input boxes get the answers given
// to `answerInputs`, one each, a null answer cancelling the box.
class MessageBoxes : public QObject {
    Q_OBJECT

public:
    MessageBoxes();
    const QStringList& texts() const { return m_texts; }
    const QStringList& prompts() const { return m_prompts; }
    void answerInputs(const QStringList& answers) { m_answers = answers; }

private:
    void answer();

    QTimer m_timer;
    QStringList m_texts;
    QStringList m_prompts;
    QStringList m_answers;
};
