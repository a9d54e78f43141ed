// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/EndProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// A private Wayland compositor for one end-to-end test: weston on its own
// socket in its own runtime folder, stopped when the object goes. Headless
// (pixman, nothing shown anywhere) unless `nestedIn` names an X display, in
// which case weston's output is a window on that display and takes its
// keyboard and mouse, so that xdotool drives the Wayland clients. With
// `xwayland`, weston also runs an X server for X clients, whose display
// name xDisplay() gives. Started with --debug so that weston-screenshooter
// may read the output.
class WestonCompositor
{
public:
    struct Options
    {
        QSize output{1280, 1024}; // in logical pixels: scale times that in device pixels
        int scale = 1;
        bool xwayland = false;
        QString nestedIn; // an X display such as ":5", or empty for headless
    };

    explicit WestonCompositor(const Options& options) : m_options(options)
    {
        static int serial = 0;
        m_socket = QStringLiteral("trelvane-test-%1-%2")
                       .arg(QCoreApplication::applicationPid())
                       .arg(++serial);
        QFile::setPermissions(m_runtime.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        QStringList arguments{QStringLiteral("--socket=") + m_socket,
                              QStringLiteral("--idle-time=0"),
                              QStringLiteral("--debug"),
                              QStringLiteral("--log=") + logPath(),
                              QStringLiteral("--width=%1").arg(options.output.width()),
                              QStringLiteral("--height=%1").arg(options.output.height()),
                              QStringLiteral("--scale=%1").arg(options.scale)};
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (options.nestedIn.isEmpty()) {
            arguments << QStringLiteral("--backend=headless-backend.so")
                      << QStringLiteral("--use-pixman");
            environment.remove(QStringLiteral("DISPLAY"));
        } else {
            arguments << QStringLiteral("--backend=x11-backend.so")
                      << QStringLiteral("--use-pixman");
            environment.insert(QStringLiteral("DISPLAY"), options.nestedIn);
        }
        if (options.xwayland)
            arguments << QStringLiteral("--xwayland");
        m_server.setProcessEnvironment(environment);
        m_server.setProgram(QStringLiteral("weston"));
        m_server.setArguments(arguments);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return;
        const QString socket = m_runtime.filePath(m_socket);
        m_running = QTest::qWaitFor(
            [&] {
                return m_server.state() == QProcess::Running && QFile::exists(socket)
                    && (!options.xwayland || !xDisplay().isEmpty())
                    && logText().contains(QLatin1String("launching '"));
            },
            30000);
    }

    ~WestonCompositor() { endProcess(m_server, 10000); }

    WestonCompositor(const WestonCompositor&) = delete;
    WestonCompositor& operator=(const WestonCompositor&) = delete;

    bool isRunning() const { return m_running && m_server.state() == QProcess::Running; }
    QString log() const { return logText(); }

    // Xwayland's display, once weston has opened it.
    QString xDisplay() const
    {
        const auto match
            = QRegularExpression(QStringLiteral("xserver listening on display (:\\d+)"))
                  .match(logText());
        return match.hasMatch() ? match.captured(1) : QString();
    }

    // What a Wayland client of this compositor runs with; the program is
    // sent to native Wayland unless `platform` says otherwise (empty: the
    // variable is not set, so the program chooses).
    QProcessEnvironment environment(const QString& platform = QStringLiteral("wayland")) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        environment.remove(QStringLiteral("DISPLAY"));
        if (m_options.xwayland)
            environment.insert(QStringLiteral("DISPLAY"), xDisplay());
        if (platform.isEmpty())
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        return environment;
    }

    // The whole output in device pixels, or a null image.
    QImage screenshot() const
    {
        QTemporaryDir folder;
        QProcess shooter;
        shooter.setProcessEnvironment(environment());
        shooter.setWorkingDirectory(folder.path());
        shooter.start(QStringLiteral("weston-screenshooter"), {});
        if (!shooter.waitForFinished(20000) || shooter.exitCode() != 0)
            return {};
        const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
        if (shots.isEmpty())
            return {};
        return QImage(folder.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
    }

private:
    QString logPath() const { return m_runtime.filePath(QStringLiteral("weston.log")); }
    QString logText() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    Options m_options;
    QTemporaryDir m_runtime;
    QString m_socket;
    QProcess m_server;
    bool m_running = false;
};
