#pragma once

#include <QImage>
#include <QWidget>

// A picture control. It shows its picture at the picture's own size or, with
// Stretch on, scaled to the whole control without keeping proportions and
// without smoothing: every screen pixel takes the colour of the one picture
// pixel under its centre. The scaling is done in device pixels as it is
// painted, so the picture stays sharp at any screen scale and nothing but the
// picture itself is kept. An empty picture shows nothing: whatever lies
// behind the control shows through.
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
    QImage m_picture;
    bool m_stretch = false;
};
