// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/report/ErrorReportTestSeam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

// What an error report box showed, read off the real box.
struct ShownReport
{
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool hadParent = false;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::TextFormat textFormat = Qt::AutoText;
    bool settled = false; // no report open or about to open afterwards
};

// Runs `action`, which is expected to open an error report, and closes the
// report as soon as it is the active modal widget, recording what it showed.
// If no report opens, `shown` stays false.
inline ShownReport closeReportOpenedBy(const std::function<void()>& action)
{
    ShownReport report;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        report.shown = true;
        report.caption = box->windowTitle();
        report.text = box->text();
        report.icon = box->icon();
        report.buttons = box->standardButtons();
        report.hadParent = box->parentWidget() != nullptr;
        report.modality = box->windowModality();
        report.textFormat = box->textFormat();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    poll.start();
    action();
    // A handler's report opens once it has returned to the event loop.
    report.settled = QTest::qWaitFor([] { return !ErrorReport::TestSeam::isBusy(); }, 10000);
    poll.stop();
    return report;
}
