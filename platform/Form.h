#pragma once

#include <QWidget>

// A top-level window of the program: a sizeable frame with a caption bar, a
// system menu, a minimise box and no maximise box, placed by the window
// system, with a fixed background colour and a window font that its controls
// inherit. The stored layout is in pixels at 96 dots per inch; the window does
// not lay its controls out again when resized, and it has no scroll bars, so a
// smaller window cuts controls off. Ctrl+Q closes it as its close box does.
class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void setClientSize(QSize size) { resize(size); }
    void setBackgroundColour(const QColor& colour);
    void setWindowFont(const QFont& font) { setFont(font); }
};
