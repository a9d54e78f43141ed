// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/RadioGroup.h"

#include "platform/look/SystemColours.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

namespace {

// An option item takes a click anywhere in its row, as a system radio
// button does, not only on its circle and caption as Qt's does.
class RowRadioButton final : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

void RadioGroup::setItems(const QStringList& captions)
{
    for (QRadioButton* item : m_items)
        delete item;
    m_items.clear();
    m_itemIndex = -1;
    for (const QString& caption : captions) {
        auto* item = new RowRadioButton(caption, this);
        // "Path 1" rather than a bare "1" for a screen reader.
        item->setAccessibleName(title().isEmpty() ? caption : title() + QLatin1Char(' ') + caption);
        // The items stay auto-exclusive, so that a screen reader knows them as
        // radio buttons; which one is selected is still decided here, so that
        // a click on the selected item and a selection set from code can be
        // told apart from a real change.
        item->installEventFilter(this);
        const int index = static_cast<int>(m_items.size());
        connect(item, &QRadioButton::clicked, this, [this, index] { select(index, true); });
        m_items.push_back(item);
    }
    select(-1, false);
    layoutItems();
}

QRadioButton* RadioGroup::item(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)];
}

void RadioGroup::setItemIndex(int index)
{
    select(index, false);
}

void RadioGroup::select(int index, bool byUser)
{
    if (index < -1 || index >= count())
        index = -1;
    const bool changed = index != m_itemIndex;
    m_itemIndex = index;
    for (int i = 0; i < count(); ++i) {
        QRadioButton* button = m_items[static_cast<std::size_t>(i)];
        button->setChecked(i == index);
        // Only the selected item is a tab stop; the others still take the
        // focus when clicked.
        button->setFocusPolicy(i == index || (index < 0 && i == 0) ? Qt::StrongFocus
                                                                   : Qt::ClickFocus);
    }
    if (changed && byUser)
        emit clicked();
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || count() == 0)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return QGroupBox::eventFilter(watched, event);
    }
    int from = 0;
    for (int i = 0; i < count(); ++i) {
        if (m_items[static_cast<std::size_t>(i)] == watched)
            from = i;
    }
    const int to = (from + step + count()) % count();
    QRadioButton* target = m_items[static_cast<std::size_t>(to)];
    select(to, true);
    target->setFocus(Qt::TabFocusReason);
    return true;
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    layoutItems();
}

void RadioGroup::setScale(int scale)
{
    m_scale = std::max(scale, 1);
    layoutItems();
    update();
}

int RadioGroup::frameTop() const
{
    return fontMetrics().height() / 2;
}

QRect RadioGroup::captionRect() const
{
    const QFontMetrics metrics = fontMetrics();
    return {CaptionIndent * m_scale, 0, metrics.horizontalAdvance(title()), metrics.height()};
}

void RadioGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int line = m_scale;
    const QRect caption = captionRect();
    const int gapLeft = caption.left() - CaptionGap * m_scale;
    const int gapRight = caption.right() + 1 + CaptionGap * m_scale;
    // One rectangle outline `line` pixels thick, its top broken at the caption.
    const auto outline = [&](const QRect& frame, const QColor& colour) {
        const int top = frame.top();
        const int bottom = frame.bottom() - line + 1;
        const int left = frame.left();
        const int right = frame.right() - line + 1;
        if (!title().isEmpty()) {
            painter.fillRect(QRect(QPoint(left, top), QPoint(gapLeft - 1, top + line - 1)), colour);
            painter.fillRect(QRect(QPoint(gapRight, top), QPoint(frame.right(), top + line - 1)),
                             colour);
        } else {
            painter.fillRect(QRect(left, top, frame.width(), line), colour);
        }
        painter.fillRect(QRect(left, top, line, frame.height()), colour);
        painter.fillRect(QRect(right, top, line, frame.height()), colour);
        painter.fillRect(QRect(left, bottom, frame.width(), line), colour);
    };
    // The light line first, one pixel inside and below the dark one, so that
    // the dark line lies on top where they cross.
    const QRect dark(0, frameTop(), width() - line, height() - frameTop() - line);
    outline(dark.translated(line, line), SystemColours::ButtonHighlight);
    outline(dark, SystemColours::ButtonShadow);
    if (!title().isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
    }
}

void RadioGroup::layoutItems()
{
    if (m_items.empty())
        return;
    // The caption line takes the font's height; below it the items share
    // what is left, less a small margin at the bottom, one under the other,
    // each nearly as wide as the group.
    const int captionHeight = fontMetrics().height();
    const int margin = 8 * m_scale;
    const int available = height() - captionHeight - margin;
    const int itemHeight = available / count();
    for (int i = 0; i < count(); ++i) {
        m_items[static_cast<std::size_t>(i)]->setGeometry(margin, captionHeight + i * itemHeight,
                                                          width() - 2 * margin, itemHeight);
    }
}
