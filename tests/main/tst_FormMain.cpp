// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/FrameSequence.h"
#include "app/Application.h"
#include "main/ComponentFactory.h"
#include "main/FormMainDefinition.h"
#include "main/TFormMain.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CircleShape.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Picture.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/Timer.h"
#include "platform/look/SystemColours.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/PictureCompare.h"
#include "tests/support/WindowTestMain.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

using FormMainDefinition::Kind;

namespace {

// Maps the kind of a definition row to the class name the built object must report through its
// meta object. Three kinds differ from their class: Shape is built as a CircleShape, ImageList as
// a FrameSequence and Manifest as a plain QObject. The switch has no default, so a compiler that
// warns about unhandled enumerators can point out a new kind.
const char* className(Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return "Label";
    case Kind::RadioGroup:
        return "RadioGroup";
    case Kind::Panel:
        return "Panel";
    case Kind::Picture:
        return "Picture";
    case Kind::GlyphButton:
        return "GlyphButton";
    case Kind::StatusBar:
        return "StatusBar";
    case Kind::Shape:
        return "CircleShape";
    case Kind::CheckBox:
        return "CheckBox";
    case Kind::ImageList:
        return "FrameSequence";
    case Kind::Timer:
        return "Timer";
    case Kind::Manifest:
        return "QObject";
    }
    // Reached only by a value outside the listed kinds. The empty text equals no class name, so
    // the comparison in components() then fails.
    return "";
}

int fontMetricsHeight(const QWidget& widget)
{
    return widget.fontMetrics().height();
}

// Reads the shown text back in the form components() builds from a row. A group titled "A" with
// the items "1" and "2" gives "A|1", a line break, then "2". A component that is none of the three
// types gives an empty string, which equals the expected text of a row with neither caption nor
// items.
QString captionOf(const QObject* component)
{
    if (auto* label = qobject_cast<const QLabel*>(component))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(component))
        return button->text();
    if (auto* group = qobject_cast<const RadioGroup*>(component)) {
        QStringList items;
        for (int i = 0; i < group->count(); ++i)
            items << group->item(i)->text();
        return group->title() + QLatin1Char('|') + items.join(QLatin1Char('\n'));
    }
    return {};
}

} // namespace

// Checks the main window against the rows of FormMainDefinition and then drives it with keys,
// clicks and changes of look. QtTest runs init() and cleanup() around each test function and each
// data row, so no test inherits another's window. The window is built but not shown; tests that
// need focus, exposure or real geometry changes show it themselves.
class TestFormMain : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormMain> form;

    // The key goes to whichever widget has focus, so the window must already be active: Qt reports
    // no focus widget while the program has no active window. Callers run showActive() first.
    QWidget* focusAfterTab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    }

private slots:
    void init()
    {
        // FrameIndex lives outside the form and keeps its value when a form is destroyed, so it is
        // set back before the next one is built.
        FrameIndex = 0;
        form = std::make_unique<TFormMain>();
    }

    void cleanup() { form.reset(); }

    void windowSettings()
    {
        QCOMPARE(form->windowTitle(), "Trelvane");
        QCOMPARE(form->size(), QSize(1022, 745));
        QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form->font().family(), "Tahoma");
        QCOMPARE(form->font().pixelSize(), 11);
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        int components = 0;
        // Looks at direct children only and counts those whose object name has a row, so helper
        // objects Qt or the form adds do not disturb the number. Of the 27 rows, 24 belong to the
        // window itself; the other three sit inside panels.
        for (QObject* child : form->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly))
            components += FormMainDefinition::find(qPrintable(child->objectName())) != nullptr;
        QCOMPARE(components, 24);
    }

    // Runs before init(), while form is still null, so the rows may come only from the definition.
    // Each carries an index rather than the component, and components() looks the row up again.
    void components_data()
    {
        QTest::addColumn<int>("row");
        const auto all = FormMainDefinition::components();
        // Pins the size of the table. If the check fails the function returns before adding a row.
        QCOMPARE(all.size(), std::size_t{27});
        for (std::size_t i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << static_cast<int>(i);
    }

    // Every component of the window definition, as built.
    void components()
    {
        QFETCH(int, row);
        const FormMainDefinition::Component& definition
            = FormMainDefinition::components()[static_cast<std::size_t>(row)];
        // findChild() searches the whole tree, so this also finds the components inside panels.
        auto* component = form->findChild<QObject*>(QString::fromLatin1(definition.name));
        QVERIFY(component);
        QCOMPARE(component->metaObject()->className(), className(definition.kind()));
        // The row fills the member of its own name.
        QCOMPARE(FormMainDefinition::componentIn(*form, definition), component);

        // The parent field has three meanings. Null marks a component that is no widget: it is
        // owned by the form directly and has no place, caption or font, so its check ends here. An
        // empty string means the window, and any other text names a panel.
        if (!definition.parent) {
            QCOMPARE(component->parent(), form.get());
            return;
        }
        auto* widget = qobject_cast<QWidget*>(component);
        QVERIFY(widget);
        if (*definition.parent == '\0') {
            QCOMPARE(widget->parentWidget(), form.get());
        } else {
            // A panel holds its children in its client() widget, not in itself, so that widget is
            // the expected parent.
            auto* panel = form->findChild<Panel*>(QString::fromLatin1(definition.parent));
            QCOMPARE(widget->parentWidget(), panel->client());
        }

        if (definition.kind() == Kind::Label) {
            QCOMPARE(widget->pos(), definition.rect.topLeft());
            const QFontMetrics metrics(widget->font());
            QCOMPARE(widget->size(),
                     QSize(metrics.horizontalAdvance(captionOf(widget)), metrics.height()));
        } else if (definition.kind() != Kind::Shape) {
            // The marker's stored place is replaced before the window shows.
            QCOMPARE(widget->geometry(), definition.rect);
        }

        // A null caption or item list counts as empty. When there are items, the two are joined
        // with a bar in the same way as captionOf() does it.
        const QString caption = QString::fromUtf8(definition.caption ? definition.caption : "");
        const QString items = QString::fromUtf8(definition.items ? definition.items : "");
        QCOMPARE(captionOf(widget), items.isEmpty() ? caption : caption + '|' + items);

        // A row without a font family of its own takes the whole font of the window: family, size,
        // weight and colour.
        const FormMainDefinition::Font& font
            = definition.font.family ? definition.font : FormMainDefinition::window().font;
        if (definition.kind() != Kind::Picture && definition.kind() != Kind::Shape
            && definition.kind() != Kind::StatusBar) {
            QCOMPARE(widget->font().family(), QString::fromLatin1(font.family));
            QCOMPARE(widget->font().pixelSize(), font.pixelSize);
            QCOMPARE(widget->font().bold(), font.bold);
            QCOMPARE(widget->palette().color(QPalette::WindowText).rgb(), font.colour);
        }
    }

    // The settings only some kinds of component have, as their rows give them.
    void storedSettingsOfEachKind()
    {
        using namespace FormMainDefinition;
        const TFormMain& window = *form;
        int checked = 0;
        for (const Component& definition : FormMainDefinition::components()) {
            // The variant in each row tells which type was made, and the lambda is compiled once
            // for each alternative. The "if constexpr" branches keep a call such as Interval() out
            // of the versions whose component lacks it. A failing check returns from the lambda
            // only, so the loop goes on with the next row, and the count below is then short as
            // well.
            std::visit(
                [&](const auto& as) {
                    using As = std::decay_t<decltype(as)>;
                    // Each alternative carries a pointer to the form member it fills. Reading
                    // through it gives the component in its exact type, without a search by name
                    // or a cast.
                    const auto* component = window.*as.member;
                    QVERIFY(component);
                    if constexpr (std::is_same_v<As, AsTimer>) {
                        QCOMPARE(component->Enabled(), as.enabled);
                        QCOMPARE(component->Interval(), as.interval);
                        ++checked;
                    } else if constexpr (std::is_same_v<As, AsCheckBox>) {
                        QCOMPARE(component->Checked(), as.checked);
                        ++checked;
                    } else if constexpr (std::is_same_v<As, AsRadioGroup>) {
                        QCOMPARE(component->ItemIndex(), as.itemIndex);
                        ++checked;
                    } else if constexpr (std::is_same_v<As, AsShape>) {
                        // The circle's centre pixel is the brush's, its
                        // leftmost pixel on that row the pen's.
                        const QImage shown = const_cast<CircleShape*>(component)->grab().toImage();
                        const QRect circle = component->circleRect();
                        const int row = circle.center().y();
                        // Setting the alpha byte leaves only red, green and blue to be compared
                        // with the row's opaque colour. The same is done for the pen.
                        QCOMPARE(shown.pixel(circle.center()) | 0xFF000000, as.brush);
                        QCOMPARE(shown.pixel(circle.left(), row) | 0xFF000000, as.pen);
                        ++checked;
                    } else if constexpr (std::is_same_v<As, AsPicture>) {
                        QCOMPARE(as.align, Align::Client);
                        // Two steps up: the picture's parent is the client() widget, and that
                        // widget's parent is the panel.
                        const auto* panel
                            = qobject_cast<const Panel*>(component->parentWidget()->parentWidget());
                        QVERIFY(panel);
                        QCOMPARE(component->geometry(), panel->clientAlignedRect());
                        ++checked;
                    }
                },
                definition.made);
        }
        // The timer, the check box, the path selector, the marker and the two
        // pictures.
        QCOMPARE(checked, 6);
    }

    // A picture row either fills its panel's inner area, whatever its stored
    // rectangle, or takes that rectangle, scaled with the window.
    void pictureRowsPlaceTheirPicture_data()
    {
        QTest::addColumn<bool>("fillsPanel");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("fills its panel")
            << true << 1 << QRect(10, 20, 30, 40) << QRect(4, 4, 288, 288);
        QTest::newRow("at its stored rectangle")
            << false << 1 << QRect(10, 20, 30, 40) << QRect(10, 20, 30, 40);
        // Position and size are both multiplied, so (10, 20, 30, 40) becomes (20, 40, 60, 80). The
        // first row ignores its rectangle altogether.
        QTest::newRow("at its stored rectangle, scaled by 2")
            << false << 2 << QRect(10, 20, 30, 40) << QRect(20, 40, 60, 80);
    }

    void pictureRowsPlaceTheirPicture()
    {
        using namespace FormMainDefinition;
        QFETCH(bool, fillsPanel);
        QFETCH(int, scale);
        QFETCH(QRect, rect);
        QFETCH(QRect, geometry);
        // The row below points at the ImagePath member, so creating it overwrites the form's
        // pointer. The old value is kept to show that the member now holds the new picture.
        Picture* const stored = form->ImagePath;
        const Component row{
            "ExtraPicture",
            AsPicture{&TFormMain::ImagePath, true, fillsPanel ? Align::Client : Align::None},
            "Panel1",
            rect,
            nullptr,
            nullptr,
            {},
            -1,
            {}};
        // The row names Panel1 as its parent, which the form's constructor has already built. The
        // window itself is not scaled; the factor applies to the row created here.
        ComponentFactory(*form, scale).create(row);
        QVERIFY(form->ImagePath != stored);
        QCOMPARE(form->ImagePath->objectName(), "ExtraPicture");
        QCOMPARE(form->ImagePath->parentWidget(), form->Panel1->client());
        QCOMPARE(form->ImagePath->geometry(), geometry);
    }

    // Qt keeps sibling widgets in the children list in stacking order, so comparing two indexes is
    // enough and nothing has to be drawn. A call to raise() or lower() would change that list too.
    void paintOrderFollowsCreationOrder()
    {
        // Later siblings are painted on top: the marker over the path picture.
        const QObjectList children = form->Panel1->client()->children();
        QVERIFY(children.indexOf(form->ImagePath) < children.indexOf(form->Point));
    }

    // Each text in the Windows family where the system has it, otherwise in
    // its free stand-in.
    void fontStandIns_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("windowsFamily");
        QTest::addColumn<QString>("standIn");
        QTest::newRow("heading") << "Label2"
                                 << "Comic Sans MS"
                                 << "Comfortaa";
        QTest::newRow("formula") << "Label4"
                                 << "Times New Roman"
                                 << "Liberation Serif";
        QTest::newRow("credit") << "Label1"
                                << "Times New Roman"
                                << "Liberation Serif";
        QTest::newRow("path selector") << "RadioGroup1"
                                       << "Tahoma"
                                       << "Liberation Sans";
        QTest::newRow("button") << "BPlay"
                                << "Tahoma"
                                << "Liberation Sans";
        QTest::newRow("check box") << "CheckBoxRepeat"
                                   << "Tahoma"
                                   << "Liberation Sans";
    }

    void fontStandIns()
    {
        QFETCH(QString, component);
        QFETCH(QString, windowsFamily);
        QFETCH(QString, standIn);
        auto* widget = form->findChild<QWidget*>(component);
        const bool systemHasIt = QFontDatabase::families().contains(windowsFamily);
        // QFontInfo reports the family the system matched, while font() would only repeat the
        // request. The expected name depends on the machine: with Comic Sans MS installed the
        // heading must use it, otherwise Comfortaa.
        QCOMPARE(QFontInfo(widget->font()).family(), systemHasIt ? windowsFamily : standIn);
    }

    // Times New Roman's stand-in has its metrics, so the formula's labels
    // come out at their stored sizes.
    void formulaLabelsKeepTheirStoredSizes_data()
    {
        QTest::addColumn<QString>("component");
        for (const char* name : {"Label3", "Label4", "Label5", "Label6", "Label7"})
            QTest::newRow(name) << name;
    }

    void formulaLabelsKeepTheirStoredSizes()
    {
        QFETCH(QString, component);
        const auto* definition = FormMainDefinition::find(qPrintable(component));
        QCOMPARE(form->findChild<QWidget*>(component)->size(), definition->rect.size());
    }

    // Reads the window without showing it, so these values must hold as soon as the constructor
    // has returned.
    void stateAfterStart()
    {
        QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
        QVERIFY(form->RadioGroup1->item(0)->isChecked());
        QVERIFY(!form->CheckBoxRepeat->Checked());
        QVERIFY(!form->Timer1->Enabled());
        QCOMPARE(form->Timer1->Interval(), 500);
        QCOMPARE(form->Point->pos(), QPoint(144, 142));
        QCOMPARE(form->Image->picture(), form->ImageList1->frame(0));
        QVERIFY(!form->ImagePath->picture().isNull());
    }

    // Seven presses of Tab go once round the window and end where the focus began. The path group
    // takes a single stop, so its other three items do not appear in the list.
    void tabOrderAndFirstFocus()
    {
        QVERIFY(showActive(*form));
        QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->item(0));
        const QList<QWidget*> expected{form->BPlay,
                                       form->BStop,
                                       form->BPause,
                                       form->BPlus,
                                       form->BMinus,
                                       form->CheckBoxRepeat,
                                       form->RadioGroup1->item(0)};
        for (QWidget* stop : expected)
            QCOMPARE(focusAfterTab(), stop);
    }

    // Tab stops at the selected item, not at the item that last had focus.
    void tabReturnsToTheSelectedItem()
    {
        QVERIFY(showActive(*form));
        // Down moves both the selection and the focus, so two presses go from item 0 to item 2.
        QTest::keyClick(form->RadioGroup1->item(0), Qt::Key_Down);
        QTest::keyClick(form->RadioGroup1->item(1), Qt::Key_Down);
        QCOMPARE(form->RadioGroup1->ItemIndex(), 2);
        // Six presses pass the five buttons and the check box; the seventh comes back to the
        // group.
        for (int i = 0; i < 6; ++i)
            focusAfterTab();
        QCOMPARE(focusAfterTab(), form->RadioGroup1->item(2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->CheckBoxRepeat);
    }

    void pathClickRunsOncePerRealChange()
    {
        QVERIFY(showActive(*form));
        QList<int> seen;
        // The index is read inside the handler, so the list also shows that the selection has
        // already changed when the signal arrives.
        connect(form->RadioGroup1, &RadioGroup::clicked, this,
                [&] { seen << form->RadioGroup1->ItemIndex(); });
        RadioGroup& group = *form->RadioGroup1;
        QTest::mouseClick(group.item(0), Qt::LeftButton); // already selected
        QCOMPARE(seen, QList<int>{});
        QTest::mouseClick(group.item(2), Qt::LeftButton);
        QCOMPARE(seen, QList<int>{2});
        QTest::mouseClick(group.item(2), Qt::LeftButton);
        QCOMPARE(seen, QList<int>{2});
        QVERIFY(group.item(2)->isChecked());
        QTest::keyClick(group.item(2), Qt::Key_Down);
        QTest::keyClick(group.item(3), Qt::Key_Down); // wraps to the first item
        QTest::keyClick(group.item(0), Qt::Key_Up);
        // The first entry is from the mouse and the next three from the keys: 2 down to 3, 3 down
        // to 0, 0 up to 3. The extra parentheses are needed because the macro would otherwise
        // split its arguments at the commas inside the braces.
        QCOMPARE(seen, (QList<int>{2, 3, 0, 3}));
        group.setItemIndex(1); // from code: no handler
        QCOMPARE(seen.size(), 4);
        // Exactly one button may be checked after a change from code; the old item must have been
        // released.
        int checked = 0;
        for (int i = 0; i < group.count(); ++i)
            checked += group.item(i)->isChecked();
        QCOMPARE(checked, 1);
    }

    // An item takes a click anywhere in its share of the group, not only on
    // its circle and digit.
    void pathItemTakesAClickAnywhereInItsRow_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("top left corner") << QStringLiteral("top left");
        QTest::newRow("right end, level with the digit") << QStringLiteral("right");
        QTest::newRow("bottom right corner") << QStringLiteral("bottom right");
    }

    void pathItemTakesAClickAnywhereInItsRow()
    {
        QFETCH(QString, where);
        QVERIFY(showActive(*form));
        QWidget& item = *form->RadioGroup1->item(2);
        const QRect row = item.rect();
        // QRect's right() and bottom() name the last pixel inside the rectangle, so all three
        // points still belong to the item. Using x() + width() would click just outside it.
        const QPoint at = where == QLatin1String("top left") ? row.topLeft()
            : where == QLatin1String("right")                ? QPoint(row.right(), row.center().y())
                                                             : row.bottomRight();
        QTest::mouseClick(&item, Qt::LeftButton, {}, at);
        QCOMPARE(form->RadioGroup1->ItemIndex(), 2);
    }

    // The classic group box: an etched line whose top runs through the
    // caption, broken by it, and the window's white inside.
    void pathGroupIsTheClassicGroupBox()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        RadioGroup& group = *form->RadioGroup1;
        const QImage shown = group.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto at = [&](int x, int y) { return shown.pixel(x, y) | 0xFF000000; };
        const int top = group.frameTop();
        const QRect caption = group.captionRect();
        const int width = shown.width();
        const int height = shown.height();
        const QRgb dark = SystemColours::ButtonShadow;
        const QRgb light = SystemColours::ButtonHighlight;
        const QRgb white = SystemColours::CaptionText;

        // The dark line left of the gap and right of it, on the caption's middle row.
        for (int x = 0; x < caption.left() - RadioGroup::CaptionGap; ++x)
            QCOMPARE(at(x, top), dark);
        // right() is the caption's last pixel, hence the added 1. With a right edge of 40 and a
        // gap of 2, pixels 41 and 42 stay clear and the line starts again at 43. The last column
        // is left out because it belongs to the light line.
        for (int x = caption.right() + 1 + RadioGroup::CaptionGap; x < width - 1; ++x)
            QCOMPARE(at(x, top), dark);
        // Sides and bottom, the light line one pixel inside and below.
        for (int y = top; y < height - 1; ++y) {
            // The dark frame is one pixel narrower and lower than the widget, which leaves the
            // last column and the last row for the light line.
            QCOMPARE(at(0, y), dark);
            QCOMPARE(at(width - 2, y), dark);
            QCOMPARE(at(width - 1, y), light);
        }
        for (int x = 0; x < width - 1; ++x) {
            QCOMPARE(at(x, height - 2), dark);
            QCOMPARE(at(x, height - 1), light);
        }
        // The caption lies on the line: ink above it and below it.
        QVERIFY(caption.top() < top && caption.bottom() > top);
        int inkAbove = 0;
        int inkBelow = 0;
        for (int x = caption.left(); x <= caption.right(); ++x) {
            for (int y = caption.top(); y <= caption.bottom(); ++y) {
                // Pixels darker than mid grey count as ink. The row of the line itself is counted
                // on neither side, so the frame cannot pass for text.
                const bool ink = qGray(at(x, y)) < 128;
                inkAbove += ink && y < top;
                inkBelow += ink && y > top;
            }
        }
        QVERIFY(inkAbove > 0);
        QVERIFY(inkBelow > 0);
        // The gap is clear of the line.
        for (int x = caption.left() - RadioGroup::CaptionGap; x < caption.left(); ++x)
            QCOMPARE(at(x, top), white);
        // White inside: the margin strip left of the items and the rows under
        // the last item, inside the light line.
        const int itemsLeft = group.item(0)->x();
        // Starting two pixels in and stopping two short skips both the dark line and the light one
        // beside it.
        for (int y = top + 2; y < height - 2; ++y)
            for (int x = 2; x < itemsLeft; ++x)
                QCOMPARE(at(x, y), white);
        const int itemsBottom = group.item(3)->geometry().bottom();
        for (int y = itemsBottom + 1; y < height - 2; ++y)
            for (int x = 2; x < width - 2; ++x)
                QCOMPARE(at(x, y), white);
        // The items are where the layout puts them.
        const int captionLine = fontMetricsHeight(group);
        // Below the caption's line and above a bottom margin of 8, the height is shared by four
        // items in whole pixels. With a line height of 13 that is (300 - 13 - 8) / 4 = 279 / 4, so
        // each item is 69 high and 3 pixels are left over.
        QCOMPARE(group.item(0)->geometry(), QRect(8, captionLine, 31, (300 - captionLine - 8) / 4));
    }

    // Which key on which focused control runs a handler: Return, keypad
    // Enter and Space click the five buttons; on the check box and a path
    // item only Space and the arrows do what they did.
    void keysOnFocusedControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<bool>("handlerRuns");
        const struct
        {
            const char* name;
            Qt::Key key;
            bool keypad;
        } keys[] = {{"Return", Qt::Key_Return, false},
                    {"keypad Enter", Qt::Key_Enter, true},
                    {"Space", Qt::Key_Space, false}};
        // Five buttons with three keys each give 15 rows, and every one must run a handler.
        for (const char* button : {"BPlay", "BStop", "BPause", "BPlus", "BMinus"})
            for (const auto& key : keys)
                QTest::newRow(qPrintable(QStringLiteral("%1 on %2").arg(key.name, button)))
                    << button << int(key.key) << key.keypad << true;
        for (const auto& key : keys) {
            // Space does act on the check box, so it gets its own row after this loop, where the
            // tick changes but no handler runs.
            if (key.key == Qt::Key_Space)
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1 on CheckBoxRepeat").arg(key.name)))
                << "CheckBoxRepeat" << int(key.key) << key.keypad << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 on a path item").arg(key.name)))
                << "path item" << int(key.key) << key.keypad << false;
        }
        QTest::newRow("Space on CheckBoxRepeat ticks it, runs nothing")
            << "CheckBoxRepeat" << int(Qt::Key_Space) << false << false;
    }

    void keysOnFocusedControls()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(bool, handlerRuns);
        QVERIFY(showActive(*form));
        // "path item" is no object name but stands for item 1. At the start item 0 is selected, so
        // a key that wrongly selected the focused item would show as a changed ItemIndex below.
        QWidget* target = control == "path item" ? form->RadioGroup1->item(1)
                                                 : form->findChild<QWidget*>(control);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);

        // QSignalSpy can be neither copied nor moved, so the vector holds it by pointer. Pairing
        // each spy with its button lets the loop below tell a click on the wrong button from one
        // on the target.
        std::vector<std::pair<QWidget*, std::unique_ptr<QSignalSpy>>> spies;
        for (GlyphButton* button :
             {form->BPlay, form->BStop, form->BPause, form->BPlus, form->BMinus})
            spies.emplace_back(button, std::make_unique<QSignalSpy>(button, &GlyphButton::clicked));
        QSignalSpy pathClicks(form->RadioGroup1, &RadioGroup::clicked);
        // Both states are read after the focus has moved and before the key is sent, so a
        // difference can come only from the key.
        const bool wasTicked = form->CheckBoxRepeat->Checked();
        const int path = form->RadioGroup1->ItemIndex();

        // A real keypad Enter arrives with the keypad modifier set, so the test sends it that way.
        QTest::keyClick(target, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);

        int clicks = 0;
        for (const auto& [button, spy] : spies) {
            const int count = int(spy->count());
            clicks += count;
            if (count)
                QCOMPARE(button, target);
        }
        // Button and path signals are added together: a handler that ran twice, or a second one
        // that ran as well, fails here.
        QCOMPARE(clicks + int(pathClicks.count()), handlerRuns ? 1 : 0);
        QCOMPARE(form->RadioGroup1->ItemIndex(), path);
        if (control == "CheckBoxRepeat")
            QCOMPARE(form->CheckBoxRepeat->Checked(),
                     key == Qt::Key_Space ? !wasTicked : wasTicked);
    }

    void ctrlQClosesTheWindow()
    {
        QVERIFY(showActive(*form));
        bool closeEventSeen = false;
        struct CloseWatcher : QObject
        {
            bool* seen;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Close)
                    *seen = true;
                // Returning false passes the event on. True would keep it from the form's own
                // close handling.
                return false;
            }
        } watcher;
        watcher.seen = &closeEventSeen;
        form->installEventFilter(&watcher);
        // The key is sent to a button, not to the window, so the shortcut has to work while a
        // child control takes the input.
        QTest::keyClick(form->BPlay, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(closeEventSeen);
        QVERIFY(!form->isVisible());
    }

    // An end that came another way than a close (under a report, by a
    // signal) still closes the window before it goes: hidden, signalled,
    // and no longer playing; every further request joins the one close.
    void endingClosesThePlayingWindowFirst()
    {
        QVERIFY(showActive(*form));
        form->BPlay->click();
        QVERIFY(form->Timer1->Enabled());
        // Made before the first request, since a spy records only what is emitted after its
        // creation.
        QSignalSpy hidden(form.get(), &Form::hidden);
        form->requestClose();
        // The second request comes before the test has gone back to the event loop, the third
        // after the window is hidden. Neither may cause a second hidden signal.
        form->requestClose();
        QVERIFY(QTest::qWaitFor([&] { return form->closeState() == Form::CloseState::Hidden; }));
        form->requestClose();
        QVERIFY(!form->isVisible());
        QVERIFY(!form->Timer1->Enabled());
        QCOMPARE(hidden.count(), 1);
    }

    // A desktop that turns dark, or sets another style, while the program
    // runs: the look comes back before the window shows anything else.
    void lookSurvivesARunTimeChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("dark application palette") << "palette";
        QTest::newRow("another style") << "style";
        QTest::newRow("theme change event after a dark palette") << "theme";
    }

    void lookSurvivesARunTimeChange()
    {
        QFETCH(QString, change);
        // The window away from the pointer: Windows' visual styles light up
        // the control under it once that repaints, a change of look the test
        // did not make. Under Wine the pointer stays where it was first seen,
        // the screen's centre, until it really moves, so the window opens
        // beside that.
        form->move(form->screen()->geometry().center() + QPoint(50, 50));
        // Active first: the focused path item draws its focus frame only in
        // an active window, and a window that became active between the two
        // pictures would differ by that frame alone.
        QVERIFY(showActive(*form));
        const QImage before = form->grab().toImage();
        const QPalette fixed = QApplication::palette();
        // The style is remembered by class name because setStyle() deletes the old style object,
        // so a pointer kept from before could not be compared.
        const QString styleName = QApplication::style()->metaObject()->className();

        QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
        if (change == "style") {
            QApplication::setStyle(QStringLiteral("Windows"));
        } else {
            QApplication::setPalette(dark);
            if (change == "theme") {
                QEvent themeChange(QEvent::ThemeChange);
                // sendEvent() delivers at once and does not take ownership, so the event can live
                // on the stack.
                QApplication::sendEvent(form.get(), &themeChange);
            }
        }
        // The look may come back only when the event loop runs, so these two checks are repeated
        // until they hold or time out. The picture is taken after both. In the palette rows the
        // style was not touched, and this one passes at once.
        QTRY_COMPARE(QString(QApplication::style()->metaObject()->className()), styleName);
        QTRY_VERIFY(QApplication::palette() == fixed);
        COMPARE_PICTURES(form->grab().toImage(), before);
    }

    void resizingMovesOnlyTheStatusBar_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smaller") << QSize(600, 400);
        QTest::newRow("larger") << QSize(1300, 900);
    }

    void resizingMovesOnlyTheStatusBar()
    {
        QFETCH(QSize, size);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QHash<QWidget*, QRect> before;
        // Takes every widget at any depth. Each geometry is relative to its parent, so a control
        // inside a panel is checked for its place in that panel.
        for (QWidget* widget : form->findChildren<QWidget*>())
            before.insert(widget, widget->geometry());
        form->resize(size);
        // The bar keeps its height of 19 and follows the bottom edge: at 600 by 400 it lies at (0,
        // 381) and is 600 wide. The check is retried because the window system may deliver the new
        // size later.
        QTRY_COMPARE(form->StatusBar1->geometry(), QRect(0, size.height() - 19, size.width(), 19));
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            // The bar's own children are left out too, since they may move or stretch with it.
            if (it.key() == form->StatusBar1 || form->StatusBar1->isAncestorOf(it.key()))
                continue;
            QCOMPARE(it.key()->geometry(), it.value());
        }
        // At 600 by 400 the window is smaller than the 1022 by 745 it was laid out for. The
        // controls are then cut off at the edge and no scroll bar appears.
        for (QScrollBar* bar : form->findChildren<QScrollBar*>())
            QVERIFY(!bar->isVisible());
    }
};

// The test class carries Q_OBJECT in a source file, so moc's output has to be included below,
// after the class; without it the meta object would be undefined at link time.
TRELVANE_WINDOW_TEST_MAIN(TestFormMain)
#include "tst_FormMain.moc"
