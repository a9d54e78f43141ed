#include "animation/FrameSequence.h"
#include "main/TFormMain.h"
#include "platform/CircleShape.h"
#include "platform/Picture.h"
#include "tests/support/BackingStoreImage.h"
#include "tests/support/NearestStretch.h"
#include "tests/support/PictureCompare.h"
#include "tests/support/WindowTestMain.h"

#include <QTest>

#include <memory>
#include <optional>

// The window on a screen scaled by 2: the layout keeps its logical size and
// both pictures stay sharp, every picture pixel a whole block of screen pixels.
class TestScaledScreen : public QObject
{
    Q_OBJECT

private slots:
    void picturesStaySharp()
    {
        FrameIndex = 0;
        auto form = std::make_unique<TFormMain>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->devicePixelRatio(), 2.0);
        QCOMPARE(form->size(), QSize(1022, 745));
        QCOMPARE(form->Image->size(), QSize(288, 288));

        for (Picture* picture : {form->Image, form->ImagePath}) {
            QImage shown = picture->grab().toImage();
            QCOMPARE(shown.size(), QSize(576, 576));
            shown.setDevicePixelRatio(1);
            QImage expected = stretchNearest(picture->picture(), {576, 576});
            if (picture == form->ImagePath) {
                // The marker lies over the path picture: leave its box out.
                const QRect box(form->Point->geometry().translated(-4, -4).topLeft() * 2,
                                form->Point->size() * 2);
                for (QImage* image : {&shown, &expected})
                    for (int y = box.top(); y <= box.bottom(); ++y)
                        for (int x = box.left(); x <= box.right(); ++x)
                            image->setPixel(x, y, 0);
            }
            COMPARE_PICTURES(shown, expected);
        }

        // Ticks repaint only what changed, in device pixels; the screen must
        // then equal the window painted afresh.
        std::optional<QString> difference;
        const auto screenIsFresh = [&] {
            difference = firstDifference(backingStoreImage(*form), form->grab().toImage());
            return !difference;
        };
        for (int tick = 0; tick < 6; ++tick) {
            form->Timer1Timer(nullptr);
            QVERIFY2(QTest::qWaitFor(screenIsFresh, 2000),
                     qPrintable(QStringLiteral("tick %1: ").arg(tick) + *difference));
        }
    }
};

TRELVANE_WINDOW_TEST_MAIN(TestScaledScreen)
#include "tst_ScaledScreen.moc"
