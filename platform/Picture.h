#pragma once

#include <QImage>
#include <QWidget>

// A picture control. It shows its picture at the picture's own size or, with
// Stretch on, scaled to the whole control without keeping proportions and
// without smoothing. On a scaled screen the stretch is made in device pixels,
// so the picture stays sharp at any scale factor. An empty picture shows
// nothing: whatever lies behind the control shows through.
class Picture : public QWidget
{
    Q_OBJECT

public:
    explicit Picture(QWidget* parent = nullptr);

    bool Stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    const QImage& picture() const { return m_picture; }
    void setPicture(QImage picture);
    void clearPicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& shownImage();

    QImage m_picture;
    QImage m_shown;
    bool m_stretch = false;
};
