#include "platform/process/Application.h"
#include "platform/process/WindowSystemFailure.h"

#include <QApplication>
#include <QTest>

// Qt's messages while the application object is made are held back only
// until it exists: a start that succeeds loses none of them.
namespace {

QStringList passedOn;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    passedOn.append(message);
}

} // namespace

class TestHeldMessages : public QObject
{
    Q_OBJECT

private slots:
    void messagesWhileTheApplicationIsMadeArePassedOnOnce()
    {
        QCOMPARE(passedOn.count("while the application is made"), 1);
    }

    void debugMessagesAreNeverTheCause()
    {
        const std::vector<WindowSystemFailure::Message> messages{
            {QtWarningMsg, "default", "QStandardPaths: XDG_RUNTIME_DIR not set"},
            {QtDebugMsg, "qt.qpa.plugin", "init_platform called with"},
            {QtWarningMsg, "qt.qpa.plugin", "Could not find the Qt platform plugin \"wayland\""},
            {QtWarningMsg, "qt.qpa.xcb", "could not connect to display :85"},
            {QtInfoMsg, "qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\""},
            {QtFatalMsg, "default",
             "This application failed to start because no Qt platform "
             "plugin could be initialized.\nAvailable: xcb"}};
        QCOMPARE(WindowSystemFailure::causeOf(messages), "could not connect to display :85");
    }
};

int main(int argc, char** argv)
{
    qInstallMessageHandler(capture);
    Application::prepare();
    qWarning("while the application is made");
    QApplication application(argc, argv);
    Application::configure(application);
    TestHeldMessages test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_HeldMessages.moc"
