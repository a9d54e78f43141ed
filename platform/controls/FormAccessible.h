// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QWidget;

// What a screen reader sees of a top-level window of the program: Qt's own
// view of the window, less the children that are marked hidden from readers
// (parts of one text that the window reads once through another child). The
// hidden children keep their own accessible interfaces; they are just not
// reachable from the window.
class FormAccessible final : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget* window);

    // Marks `widget` as left out of its window's accessible tree.
    static void hideFromReaders(QWidget& widget);
    static bool isHiddenFromReaders(const QWidget& widget);

    // Makes Qt use this interface for every Form; done once.
    static void install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QList<QWidget*> readableChildren() const;
};
