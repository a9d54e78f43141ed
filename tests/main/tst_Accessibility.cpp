// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/FrameSequence.h"
#include "main/TFormMain.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CircleShape.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/Picture.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/Timer.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/PictureCompare.h"
#include "tests/support/PlaybackScript.h"
#include "tests/support/RecordingTimers.h"
#include "tests/support/WindowTestMain.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QMetaMethod>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

// What a screen reader is told of the window's descriptions: each change, as
// "component: new description", in order. Qt sends its DescriptionChanged
// events only while a reader is active, and on the offscreen platform none
// ever is, so instead this looks at every description after each signal that
// the window or any of its objects emits: every handler and every slot of the
// program runs from one, and being connected last, it looks once the
// program's own slots for that signal have run.
class DescriptionChanges : public QObject
{
    Q_OBJECT

public:
    // The window has to outlive this object, which keeps only a reference to it. The connections
    // made here end with this object, so a reader declared inside a test stops listening when that
    // test returns.
    explicit DescriptionChanges(QWidget& window) : m_window(window)
    {
        // The signals are known only at run time, so the slot is looked up as a QMetaMethod too.
        // The string must match the slot's signature exactly: if look is renamed without it, the
        // index is -1 and no connection is made. Taking no arguments, look fits a signal of any
        // signature.
        const QMetaMethod look = metaObject()->method(metaObject()->indexOfSlot("look()"));
        // findChildren searches the whole subtree but leaves out the window itself, which is why
        // it is prepended. The list is taken once, so signals of objects created later are not
        // heard, though their widgets are still found when look runs.
        QList<QObject*> objects = window.findChildren<QObject*>();
        objects.prepend(&window);
        for (QObject* object : objects) {
            const QMetaObject* type = object->metaObject();
            // methodCount includes inherited methods, so counting from 0 also reaches signals
            // declared in base classes. Starting at methodOffset would miss those.
            for (int i = 0; i < type->methodCount(); ++i) {
                const QMetaMethod method = type->method(i);
                // The method table also holds slots and invokable methods, which cannot be a
                // connection's source. The destroyed signal is left out because it is emitted from
                // the QObject destructor, when the derived parts of the object are already gone.
                if (method.methodType() == QMetaMethod::Signal
                    && method.name() != QByteArrayLiteral("destroyed"))
                    connect(object, method, this, look);
            }
        }
        // The first look finds an empty table, so it stores each description as the starting point
        // and reports no change. Without it, the first signal would only set the baseline and a
        // change made before that signal would be lost.
        take();
    }

    // The changes since the last call.
    QStringList take()
    {
        // Looks once more before handing over, so that a change made after the last signal is
        // included. The exchange leaves the list empty, and a second call straight afterwards
        // returns nothing.
        look();
        return std::exchange(m_changes, {});
    }

private slots:
    void look()
    {
        // The widgets are searched for again on each look, so one created since the last look is
        // picked up as well.
        QList<QWidget*> widgets = m_window.findChildren<QWidget*>();
        widgets.prepend(&m_window);
        for (QWidget* widget : widgets) {
            const QString description = widget->accessibleDescription();
            const auto known = m_descriptions.find(widget);
            // An unchanged description is skipped, so however many signals one action emits, a new
            // text is recorded once. A text that changes and changes back between two looks leaves
            // no trace, while one that is visible at a signal is recorded even if it is soon
            // replaced.
            if (known != m_descriptions.end() && *known == description)
                continue;
            // A widget seen for the first time has no earlier description to differ from, so it is
            // stored without being reported.
            if (known != m_descriptions.end())
                m_changes << widget->objectName() + ": " + description;
            m_descriptions.insert(widget, description);
        }
    }

private:
    QWidget& m_window;
    // The last description seen for each widget. The pointers serve only as keys and are not
    // followed from here.
    QHash<QWidget*, QString> m_descriptions;
    // Changes recorded since the last take, oldest first. Within one look they follow the order of
    // the widget search.
    QStringList m_changes;
};

} // namespace

// What a screen reader hears, and the whole program used from the keyboard.
class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    // Every timer of the test gets its system timers here, so that a test can
    // bring a tick forward.
    RecordingTimers timers;
    // Declared after the timers, so it is destroyed before them. It is rebuilt for each test
    // function and each data row.
    std::unique_ptr<TFormMain> form;

    // Sends the key to whatever has the focus, as a real keyboard would, so a wrong tab order
    // shows up as a wrong effect. The QVERIFY leaves only this helper: the test is marked as
    // failed, but the caller runs on.
    void press(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, key);
    }

    // Returns the script's outcome instead of checking it here, so that the QVERIFY sits in the
    // test function and ends it on failure.
    [[nodiscard]] bool run(const QString& script)
    {
        return runPlaybackScript(*form, timers, script);
    }

private slots:
    void init()
    {
        // FrameIndex lives outside the form and keeps its value from one test to the next, so it
        // is reset before the new form is built.
        FrameIndex = 0;
        form = std::make_unique<TFormMain>();
        // The window must be active, because QApplication::focusWidget returns null otherwise and
        // the keyboard test would have nowhere to send its keys.
        QVERIFY(showActive(*form));
    }

    void cleanup() { form.reset(); }

    void namesAndDescriptions_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("descriptionPart");
        // The component names run opposite to the captions: BPlus shows "-" and lengthens the
        // interval, BMinus shows "+" and shortens it. The rows here and in the tooltip table rely
        // on that pairing.
        QTest::newRow("slower button captioned -") << "BPlus"
                                                   << "Slower"
                                                   << "500 ms a frame";
        QTest::newRow("faster button captioned +") << "BMinus"
                                                   << "Faster"
                                                   << "500 ms a frame";
        QTest::newRow("play") << "BPlay"
                              << "Play"
                              << "Plays";
        QTest::newRow("stop") << "BStop"
                              << "Stop"
                              << "first frame";
        QTest::newRow("pause") << "BPause"
                               << "Pause"
                               << "Halts";
        QTest::newRow("path picture") << "ImagePath"
                                      << "Parameter plane with the four paths"
                                      << "paths in red";
        // The description counts frames from 1 while FrameIndex counts from 0, so index 0 reads as
        // frame 1.
        QTest::newRow("frame display") << "Image"
                                       << "Julia set of the current frame"
                                       << "Path 1, frame 1 of 67, halted";
        QTest::newRow("marker") << "Point"
                                << "Current parameter"
                                << "parameter P";
        QTest::newRow("repeat") << "CheckBoxRepeat"
                                << "Repeat"
                                << "again";
        QTest::newRow("path selector") << "RadioGroup1"
                                       << "Path"
                                       << "path";
        QTest::newRow("heading") << "Label2"
                                 << "Julia sets"
                                 << "Russian";
        QTest::newRow("formula, read once") << "Label4"
                                            << "Z becomes Z cubed plus P"
                                            << "map";
        QTest::newRow("credit, its visible text") << "Label1"
                                                  << "\u00a9 Trelvane team, 2026"
                                                  << "made";
    }

    void namesAndDescriptions()
    {
        QFETCH(QString, component);
        QFETCH(QString, name);
        QFETCH(QString, descriptionPart);
        auto* widget = form->findChild<QWidget*>(component);
        QVERIFY(widget);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // The description is matched by a part only, so its wording can change around that part,
        // whereas the name must match in full. The message prints the whole description on
        // failure.
        QVERIFY2(accessible->text(QAccessible::Description).contains(descriptionPart),
                 qPrintable(accessible->text(QAccessible::Description)));
    }

    void rolesInTheTree()
    {
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(form->RadioGroup1);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), "Path");
        QCOMPARE(group->childCount(), 4);
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface* item = group->child(i);
            QCOMPARE(item->role(), QAccessible::RadioButton);
            // Path 1 is the selected item in a new form, so only the first button may be checked.
            QCOMPARE(item->state().checked, i == 0);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(form->BPlay)->role(), QAccessible::Button);
        QCOMPARE(QAccessible::queryAccessibleInterface(form->CheckBoxRepeat)->role(),
                 QAccessible::CheckBox);
        QCOMPARE(QAccessible::queryAccessibleInterface(form->Label1)->text(QAccessible::Name),
                 form->Label1->text());
    }

    // Everything a reader reaches from the window: the formula once, none
    // of its labels on their own, and no unnamed object but the panels'
    // client areas.
    void theWindowsTreeReadsEachThingOnce()
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QStringList names;
        QList<QObject*> objects;
        // A std::function, because the lambda has to call itself. The checks inside return from
        // the current level only, so after a failure the outer levels still go on to their
        // remaining children.
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                QVERIFY(child);
                // Parent and child must agree on the position, since a reader moves between
                // siblings by index.
                QCOMPARE(node->indexOfChild(child), i);
                names << child->text(QAccessible::Name);
                objects << child->object();
                // A panel's client area only holds the panel's picture.
                if (child->object()->objectName() != "client")
                    QVERIFY2(!child->text(QAccessible::Name).isEmpty(),
                             child->object()->metaObject()->className());
                walk(child);
            }
        };
        walk(window);
        // The count is exactly one: zero would mean the formula is not reachable, and two that it
        // is read twice.
        QCOMPARE(names.count("Z becomes Z cubed plus P"), 1);
        // Searched by object, so a label that makes up the formula is caught even if its name has
        // changed.
        for (QWidget* part : {form->Label3, form->Label5, form->Label6, form->Label7, form->Label8})
            QVERIFY2(!objects.contains(part), qPrintable(part->objectName()));
        // Searched by name as well, which catches a piece exposed through some other object. The
        // list compares whole strings, so "Z" does not match the full formula.
        for (const char* piece : {"Z", "3", "<", "-", "+ P", "becomes", "cubed", "plus P"})
            QVERIFY2(!names.contains(QString::fromLatin1(piece)), piece);
        QVERIFY(names.contains("Size grip"));
    }

    void buttonTooltips_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("- is slower") << "BPlus"
                                     << "Slower: 10 ms more a frame";
        QTest::newRow("+ is faster") << "BMinus"
                                     << "Faster: 10 ms less a frame";
        QTest::newRow("play") << "BPlay"
                              << "Play the animation";
        QTest::newRow("stop") << "BStop"
                              << "Stop and go back to the first frame";
        QTest::newRow("pause") << "BPause"
                               << "Halt at this frame";
    }

    void buttonTooltips()
    {
        QFETCH(QString, component);
        QFETCH(QString, toolTip);
        QCOMPARE(form->findChild<QWidget*>(component)->toolTip(), toolTip);
    }

    // The state a reader can ask for, kept current on each change and not
    // on ordinary ticks.
    void descriptionsFollowThePlayback()
    {
        // Queries the description afresh on each call, so each comparison sees the current text
        // and not an earlier copy.
        const auto frameDisplay = [&] {
            return QAccessible::queryAccessibleInterface(form->Image)
                ->text(QAccessible::Description);
        };
        const auto speed = [&](QWidget* button) {
            return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description);
        };
        QCOMPARE(frameDisplay(), "Path 1, frame 1 of 67, halted");
        QCOMPARE(speed(form->BPlus), "500 ms a frame");

        form->BPlay->click();
        QCOMPARE(frameDisplay(), "Playing path 1");
        // Ticks are delivered by hand, so the test does not wait 500 ms for each frame.
        QVERIFY(timers.deliverTick(*form->Timer1));
        QVERIFY(timers.deliverTick(*form->Timer1));
        QCOMPARE(FrameIndex, 2);
        QCOMPARE(frameDisplay(), "Playing path 1");

        form->BPlus->click();
        QCOMPARE(speed(form->BPlus), "510 ms a frame");
        QCOMPARE(speed(form->BMinus), "510 ms a frame");
        // Two clicks from 510 give 490, which crosses the starting value and so shows that both
        // directions use the same 10 ms step.
        form->BMinus->click();
        form->BMinus->click();
        QCOMPARE(speed(form->BMinus), "490 ms a frame");

        form->BPause->click();
        // Two ticks left FrameIndex at 2, which is read as frame 3.
        QCOMPARE(frameDisplay(), "Path 1, frame 3 of 67, halted");
        form->BStop->click();
        QCOMPARE(frameDisplay(), "Path 1, frame 1 of 67, halted");

        QTest::mouseClick(form->RadioGroup1->item(3), Qt::LeftButton);
        QCOMPARE(frameDisplay(), "Path 4, frame 1 of 83, halted");

        // The wrap at the last frame halts the playback without Repeat.
        form->BPlay->click();
        // Jumps to the last of path 4's 83 frames, index 82, so that a single tick wraps to index
        // 0.
        FrameIndex = 82;
        QVERIFY(timers.deliverTick(*form->Timer1));
        QVERIFY(!form->Timer1->Enabled());
        QCOMPARE(frameDisplay(), "Path 4, frame 1 of 83, halted");
    }

    // A reader is told of each change once, with the state the action left,
    // and of nothing on an ordinary tick. Stop and a new path switch the timer
    // off before they reset the frame, so that is a moment at the old frame
    // (of the new path) that must never be announced.
    void oneAnnouncementPerAction_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("heard");
        // The first script brings the window into a state, the second is the action under test,
        // and the list holds what must be heard during that action alone. An empty list means
        // silence.
        QTest::newRow("play") << ""
                              << "play" << QStringList{"Image: Playing path 1"};
        QTest::newRow("play while playing") << "play tick"
                                            << "play" << QStringList{};
        QTest::newRow("ordinary tick") << "play tick*3"
                                       << "tick" << QStringList{};
        // Index 66 is the last of path 1's 67 frames, so the next tick wraps. Without Repeat the
        // playback halts and that is announced; with Repeat the text stays "Playing path 1" and
        // there is nothing to say.
        QTest::newRow("tick at the wrap that halts")
            << "play at66"
            << "tick" << QStringList{"Image: Path 1, frame 1 of 67, halted"};
        QTest::newRow("tick at the wrap with repeat") << "repeat play at66"
                                                      << "tick" << QStringList{};
        QTest::newRow("pause while playing")
            << "play tick*3"
            << "pause" << QStringList{"Image: Path 1, frame 4 of 67, halted"};
        QTest::newRow("pause while halted") << "play tick*3 pause"
                                            << "pause" << QStringList{};
        QTest::newRow("stop while playing")
            << "play tick*30"
            << "stop" << QStringList{"Image: Path 1, frame 1 of 67, halted"};
        QTest::newRow("stop while paused")
            << "play tick*30 pause"
            << "stop" << QStringList{"Image: Path 1, frame 1 of 67, halted"};
        QTest::newRow("stop while stopped") << "stop"
                                            << "stop" << QStringList{};
        // After 70 ticks on path 4 the index is 70, while path 2 has only 50 frames. A description
        // made before the reset would speak of frame 71 of 50, so this row shows up a wrong order
        // most plainly.
        QTest::newRow("path chosen while playing past the new path's end")
            << "path4 play tick*70"
            << "path2" << QStringList{"Image: Path 2, frame 1 of 50, halted"};
        QTest::newRow("path chosen while playing")
            << "play tick*5"
            << "path3" << QStringList{"Image: Path 3, frame 1 of 62, halted"};
        QTest::newRow("path chosen while paused")
            << "play tick*5 pause"
            << "path4" << QStringList{"Image: Path 4, frame 1 of 83, halted"};
        // Both speed buttons describe the same interval, so one click changes two descriptions,
        // and BPlus is expected first.
        QTest::newRow("slower while playing")
            << "play tick"
            << "slower" << QStringList{"BPlus: 510 ms a frame", "BMinus: 510 ms a frame"};
        QTest::newRow("faster while halted")
            << ""
            << "faster" << QStringList{"BPlus: 490 ms a frame", "BMinus: 490 ms a frame"};
        // From 500 ms, 49 steps of 10 ms lead down to 10 ms. A further click leaves the interval
        // there, so no description changes.
        QTest::newRow("faster at the fastest") << "faster*49"
                                               << "faster" << QStringList{};
    }

    void oneAnnouncementPerAction()
    {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(QStringList, heard);
        QVERIFY(run(before));
        // Created after the first script, so that its baseline is the prepared state and the
        // changes made on the way there are not counted.
        DescriptionChanges reader(*form);
        QVERIFY(run(action));
        // Joined, so that a failure shows what was heard.
        QCOMPARE(reader.take().join(" | "), heard.join(" | "));
    }

    void captionsOnScreenStayAsTheyAre()
    {
        QCOMPARE(form->BPlus->text(), "-");
        QCOMPARE(form->BMinus->text(), "+");
        QCOMPARE(form->RadioGroup1->item(0)->text(), "1");
    }

    void pathItemsSayPathAndNumber()
    {
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface* accessible
                = QAccessible::queryAccessibleInterface(form->RadioGroup1->item(i));
            // The name differs from the caption on purpose: the button shows only "1", which says
            // little when heard without the group around it.
            QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Path %1").arg(i + 1));
        }
    }

    // Play, pause, stop, faster, slower and a change of path, with the
    // keyboard alone.
    void wholeSequenceFromTheKeyboard()
    {
        // The tab presses below are counted from here. The order is path item, Play, Stop, Pause,
        // slower, faster, Repeat and back to the path item, so a control inserted between them
        // shifts the later steps.
        QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->item(0));
        press(Qt::Key_Tab); // Play
        press(Qt::Key_Space);
        QVERIFY(form->Timer1->Enabled());
        QVERIFY(timers.deliverTick(*form->Timer1));
        QVERIFY(timers.deliverTick(*form->Timer1));
        QCOMPARE(FrameIndex, 2);

        press(Qt::Key_Tab); // Stop
        press(Qt::Key_Tab); // Pause
        press(Qt::Key_Space);
        QVERIFY(!form->Timer1->Enabled());
        // Still 2, so pausing keeps the frame, unlike Stop below.
        QCOMPARE(FrameIndex, 2);

        press(Qt::Key_Backtab); // Stop
        press(Qt::Key_Space);
        QCOMPARE(FrameIndex, 0);
        COMPARE_PICTURES(form->Image->picture(), form->ImageList1->frame(0));

        press(Qt::Key_Tab); // Pause
        press(Qt::Key_Tab); // "-", slower
        press(Qt::Key_Space);
        QCOMPARE(form->Timer1->Interval(), 510);
        press(Qt::Key_Tab); // "+", faster
        press(Qt::Key_Space);
        press(Qt::Key_Space);
        QCOMPARE(form->Timer1->Interval(), 490);

        press(Qt::Key_Tab); // Repeat
        press(Qt::Key_Space);
        QVERIFY(form->CheckBoxRepeat->Checked());

        press(Qt::Key_Tab); // back to the selected path item
        // The four path items form a single tab stop, and Tab enters at the selected one.
        QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->item(0));
        // The arrow keys move the selection along with the focus, so two presses lead from item 0
        // to item 2 without Space.
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(form->RadioGroup1->ItemIndex(), 2);
        QCOMPARE(form->Point->pos(), QPoint(244, 83));
        COMPARE_PICTURES(form->Image->picture(), form->ImageList3->frame(0));

        press(Qt::Key_Tab); // Play
        press(Qt::Key_Space);
        QVERIFY(form->Timer1->Enabled());
        // The speed set earlier survives both the change of path and the new start.
        QCOMPARE(form->Timer1->Interval(), 490);
    }
};

// Both classes above carry Q_OBJECT in a source file, so the moc output has to be included here,
// after their definitions.
TRELVANE_WINDOW_TEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
