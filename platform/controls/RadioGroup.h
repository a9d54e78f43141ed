// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QRadioButton;

// A group frame with a caption and one column of option items, exactly one of
// them selected. The items share the height below the caption line equally.
//
// The frame is the classic group box, painted here rather than by the style:
// an etched line (a button-shadow line with a button-highlight line one pixel
// inside and below it) whose top runs through the middle of the caption's
// line, broken by the caption, which stands CaptionIndent pixels from the
// left edge in the group's font; inside, the parent's background shows.
//
// clicked() is emitted once each time the user moves the selection to another item,
// by mouse or by the arrow keys, with ItemIndex already naming the new item.
// Choosing the selected item again runs nothing, and neither does setting
// ItemIndex from code. Tab stops only at the selected item, whichever item
// last had the focus; the arrow keys move the selection, wrapping around.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int CaptionIndent = 8;
    static constexpr int CaptionGap = 2;

    explicit RadioGroup(QWidget* parent = nullptr);

    // The window's whole scale factor: lines, margins and gaps grow with it.
    void setScale(int scale);

    // Where the frame's top line runs and where the caption breaks it, in the
    // group's coordinates.
    int frameTop() const;
    QRect captionRect() const;

    // Creates the items, each named for a screen reader by the group's title
    // and its caption, so set the title first.
    void setItems(const QStringList& captions);
    int count() const { return static_cast<int>(m_items.size()); }
    QRadioButton* item(int index) const;

    int ItemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutItems();
    void select(int index, bool byUser);

    std::vector<QRadioButton*> m_items;
    int m_itemIndex = -1;
    int m_scale = 1;
};
