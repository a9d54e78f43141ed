// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/FormAccessible.h"

#include <QWidget>

namespace {

// Answers a screen reader's questions about a form from a filtered list of its direct child
// widgets. install() registers a factory with Qt, and the interface it makes takes its count,
// lookup, index and hit test from readableChildren(), so they agree on one numbering. The mark
// that hides a child is a dynamic property on that child, read again at each query.
constexpr char HiddenProperty[] = "trelvaneHiddenFromReaders";

QAccessibleInterface* formInterface(const QString& className, QObject* object)
{
    // Qt asks with each class name in turn, from the object's own class up through its bases, so a
    // class derived from Form matches too; nullptr lets Qt go on looking.
    if (className == QLatin1String("Form") && object && object->isWidgetType())
        return new FormAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

FormAccessible::FormAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

void FormAccessible::hideFromReaders(QWidget& widget)
{
    widget.setProperty(HiddenProperty, true);
}

bool FormAccessible::isHiddenFromReaders(const QWidget& widget)
{
    return widget.property(HiddenProperty).toBool();
}

void FormAccessible::install()
{
    // A local static is initialised once, so further calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(formInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QList<QWidget*> FormAccessible::readableChildren() const
{
    // The children Qt's own window interface lists, in the same order.
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && !isHiddenFromReaders(*child))
            children.append(child);
    }
    return children;
}

int FormAccessible::childCount() const
{
    return static_cast<int>(readableChildren().size());
}

QAccessibleInterface* FormAccessible::child(int index) const
{
    const QList<QWidget*> children = readableChildren();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    // A hidden child or a deeper descendant is not in the list, and indexOf() then gives -1.
    return static_cast<int>(readableChildren().indexOf(static_cast<QWidget*>(child->object())));
}

QAccessibleInterface* FormAccessible::childAt(int x, int y) const
{
    const QList<QWidget*> children = readableChildren();
    // Later children lie on top.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QAccessibleInterface* candidate = QAccessible::queryAccessibleInterface(*it);
        if (candidate && candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}
