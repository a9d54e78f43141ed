#include "animation/FrameSequence.h"
#include "main/TFormMain.h"
#include "platform/CheckBox.h"
#include "platform/CircleShape.h"
#include "platform/GlyphButton.h"
#include "platform/Picture.h"
#include "platform/RadioGroup.h"
#include "platform/Timer.h"
#include "tests/support/PictureCompare.h"
#include "tests/support/RecordingTimers.h"
#include "tests/support/WindowTestMain.h"

#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <memory>

// What a screen reader hears, and the whole program used from the keyboard.
class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    // Every timer of the test gets its system timers here, so that a test can
    // bring a tick forward.
    RecordingTimers timers;
    std::unique_ptr<TFormMain> form;

    void press(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, key);
    }

private slots:
    void init()
    {
        FrameIndex = 0;
        form = std::make_unique<TFormMain>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void namesAndDescriptions_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("descriptionPart");
        QTest::newRow("slower button captioned -") << "BPlus"
                                                   << "Slower"
                                                   << "longer";
        QTest::newRow("faster button captioned +") << "BMinus"
                                                   << "Faster"
                                                   << "shorter";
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
        QTest::newRow("frame display") << "Image"
                                       << "Julia set of the current frame"
                                       << "Julia set";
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
        QTest::newRow("formula") << "Label4"
                                 << "Z"
                                 << "Z cubed plus P";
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
        QVERIFY2(accessible->text(QAccessible::Description).contains(descriptionPart),
                 qPrintable(accessible->text(QAccessible::Description)));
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
            QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Path %1").arg(i + 1));
        }
    }

    // Play, pause, stop, faster, slower and a change of path, with the
    // keyboard alone.
    void wholeSequenceFromTheKeyboard()
    {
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
        QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->item(0));
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(form->RadioGroup1->ItemIndex(), 2);
        QCOMPARE(form->Point->pos(), QPoint(244, 83));
        COMPARE_PICTURES(form->Image->picture(), form->ImageList3->frame(0));

        press(Qt::Key_Tab); // Play
        press(Qt::Key_Space);
        QVERIFY(form->Timer1->Enabled());
        QCOMPARE(form->Timer1->Interval(), 490);
    }
};

TRELVANE_WINDOW_TEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
