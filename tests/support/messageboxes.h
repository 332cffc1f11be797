#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers every message box that opens while it lives, pressing its default button
// (OK), and keeps their texts in order of appearance.
class MessageBoxes : public QObject {
    Q_OBJECT

public:
    MessageBoxes();
    const QStringList& texts() const { return m_texts; }

private:
    void answer();

    QTimer m_timer;
    QStringList m_texts;
};
