// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assets/AssetNames.h"
#include "core/PointTrack.h"
#include "main/TFormMain.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CircleShape.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Picture.h"
#include "platform/controls/RadioGroup.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/NearestStretch.h"
#include "tests/support/PictureCompare.h"
#include "tests/support/WindowTable.h"

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <map>
#include <optional>

// Where things lie in the window's client area and what the two pictures
// must show there, for the tests that read the real program off a screen.
// The places are taken from the window as the program builds it from its
// definition (shown in the test's own process, on the offscreen platform),
// so that no test retypes the layout. All are at scale factor 1; `scaled`
// gives them at a whole factor.
struct WindowLayout
{
    QSize client;
    QPoint pathPanelClient; // origin of Panel1's client area, where the marker lives
    QSize marker;
    QRect pathPicture;
    QRect frame;
    QPoint play, stop, pause, slower, faster, repeat;
    QRect buttons; // the row of glyph buttons, Play to "+"
    std::array<QPoint, 4> pathItems;
    // How many presses of Tab take the focus from where it starts to Play.
    int tabsToPlay = -1;

    static const WindowLayout& measured()
    {
        static const WindowLayout layout = measure();
        return layout;
    }

    QRect scaled(QRect area, int factor) const
    {
        return {area.topLeft() * factor, area.size() * factor};
    }

private:
    static WindowLayout measure()
    {
        WindowLayout layout;
        FrameIndex = 0;
        TFormMain form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return layout;
        const auto inWindow = [&](const QWidget* widget) {
            return QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
        };
        layout.client = form.size();
        layout.pathPanelClient = inWindow(form.Panel1->client()).topLeft();
        layout.marker = form.Point->size();
        layout.pathPicture = inWindow(form.ImagePath);
        layout.frame = inWindow(form.Image);
        layout.play = inWindow(form.BPlay).center();
        layout.stop = inWindow(form.BStop).center();
        layout.pause = inWindow(form.BPause).center();
        layout.slower = inWindow(form.BPlus).center();
        layout.faster = inWindow(form.BMinus).center();
        layout.buttons = inWindow(form.BPlay).united(inWindow(form.BMinus));
        layout.repeat = inWindow(form.CheckBoxRepeat).topLeft() + WindowTable::RepeatBoxInCheckBox;
        for (int i = 0; i < 4; ++i)
            layout.pathItems[std::size_t(i)] = inWindow(form.RadioGroup1->item(i)).center();
        // Counted by pressing Tab, as the user will: which controls take the
        // focus on Tab is the style's and the radio group's affair.
        if (showActive(form)) {
            for (int tabs = 0; tabs < 32; ++tabs) {
                if (form.focusWidget() == form.BPlay) {
                    layout.tabsToPlay = tabs;
                    break;
                }
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : &form, Qt::Key_Tab);
            }
        }
        return layout;
    }
};

// What the screen must show, from the pictures the program was built from
// (TRELVANE_ASSETS_DIR), read at a whole scale factor.
class ExpectedPictures
{
public:
    explicit ExpectedPictures(int factor = 1) : m_factor(factor) {}

    // Frame `frame` of path `path` (from 1) as the frame display shows it.
    const QImage& frame(int path, int frame) const
    {
        QImage& expected = m_frames[{path, frame}];
        if (expected.isNull())
            expected = stretched(QString::fromStdString(AssetNames::frame(path - 1, frame)),
                                 layout().frame.size() * m_factor);
        return expected;
    }

    // The frame of `path` on show in a shot of the client area, from frame
    // `from` on, or -1.
    int frameOnShow(const QImage& shot, int path, int from = 0) const
    {
        const QImage shown = shot.copy(layout().scaled(layout().frame, m_factor));
        const int frames = int(PointTrack::FrameCounts[std::size_t(path - 1)]);
        for (int k = from; k < frames; ++k)
            if (!firstDifference(shown, frame(path, k)))
                return k;
        return -1;
    }

    // The marker's box in the path panel, found from the white inside of its
    // circle (columns 3 to 9 and rows 6 to 12 of the box, each pixel a
    // factor x factor block), or nothing when that inside is not exactly
    // there.
    std::optional<QPoint> markerPosition(const QImage& shot) const
    {
        QRect white;
        const QRect area = layout().scaled(layout().pathPicture, m_factor);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if ((shot.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                    white |= QRect(x, y, 1, 1);
        if (white.size() != QSize(7, 7) * m_factor || white.x() % m_factor || white.y() % m_factor)
            return std::nullopt;
        return white.topLeft() / m_factor - QPoint(3, 6) - layout().pathPanelClient;
    }

    // The path picture outside the marker's box at `marker` differs from the
    // built-in one: the first difference, or nothing.
    std::optional<QString> pathPictureDifference(const QImage& shot, QPoint marker) const
    {
        const QRect area = layout().scaled(layout().pathPicture, m_factor);
        QImage shown = shot.copy(area);
        QImage expected = stretched(QString::fromLatin1(AssetNames::PathPicture), area.size());
        const QRect box((layout().pathPanelClient + marker) * m_factor - area.topLeft(),
                        layout().marker * m_factor);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (shown.rect().contains(x, y))
                    shown.setPixel(x, y, expected.pixel(x, y));
        return firstDifference(shown, expected);
    }

    static QPoint trackEntry(int path, int frame)
    {
        const MarkerPosition* entry = PointTrack::entry(path - 1, frame);
        return entry ? QPoint(entry->Left, entry->Top) : QPoint(-1, -1);
    }

private:
    static const WindowLayout& layout() { return WindowLayout::measured(); }

    static QImage stretched(const QString& name, QSize size)
    {
        const QImage picture(QStringLiteral(TRELVANE_ASSETS_DIR "/") + name);
        return stretchNearest(picture.convertToFormat(QImage::Format_RGB32), size)
            .convertToFormat(QImage::Format_RGB32);
    }

    int m_factor;
    mutable std::map<std::pair<int, int>, QImage> m_frames;
};
