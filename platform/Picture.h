#pragma once

#include <QImage>
#include <QWidget>

// A picture control. It shows its picture at the picture's own size or, with
// Stretch on, scaled to the whole control without keeping proportions and
// without smoothing: every screen pixel takes the colour of the one picture
// pixel under its centre. The picture is stretched once, when it is first
// painted at a given size in screen (device) pixels, into a picture of
// exactly that size, which every paint then copies 1:1; so it stays sharp at
// any screen scale, and a paint that exposes only part of the control copies
// only that part. An empty picture shows nothing: whatever lies behind the
// control shows through.
class Picture : public QWidget
{
    Q_OBJECT

public:
    explicit Picture(QWidget* parent = nullptr);

    void setStretch(bool stretch);

    const QImage& picture() const { return m_picture; }
    void setPicture(QImage picture);
    void clearPicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pictureChanged();
    const QImage& shownAt(qreal scaleX, qreal scaleY);

    QImage m_picture;
    // m_picture as last painted, in device pixels; current while
    // m_shownCurrent holds.
    QImage m_shown;
    bool m_shownCurrent = false;
    bool m_stretch = false;
};
