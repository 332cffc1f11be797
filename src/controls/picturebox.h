#pragma once

#include <QImage>
#include <QWidget>

// A drawing surface whose picture persists: what is drawn on `picture()` stays and is
// shown again at every repaint, on the box's background colour where the picture does not
// reach. The background colour is the box's own: its children do not inherit it.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& image);
    void clearPicture();

    void setBackgroundColour(const QColor& couleur);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QColor m_background;
};
