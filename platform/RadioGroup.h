#pragma once

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QRadioButton;

// A group frame with a caption and one column of option items, exactly one of
// them selected. The items share the height below the caption line equally.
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
    explicit RadioGroup(QWidget* parent = nullptr);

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

private:
    void layoutItems();
    void select(int index, bool byUser);

    std::vector<QRadioButton*> m_items;
    int m_itemIndex = -1;
};
