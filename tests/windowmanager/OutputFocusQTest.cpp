// A print dialog after its output, under a real X server with a window manager (run-under-wm.sh):
// reached from the main window through the program's own path on a copy of the samples, the user
// clicks a preview or PDF button; the report viewer opens and is closed by the user, the PDF file
// dialog is answered with a temporary file. Afterwards the dialog is the active window again and
// the button that was pressed has the focus, as on the desktop.

#include "SurveyWorld.h"

#include "CadOutput.h"
#include "FileDialogs.h"
#include "MeasurementWindows.h"
#include "RainfallWindows.h"
#include "RecordingOpener.h"
#include "WindowManagerSteps.h"
#include "frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

class OutputFocusQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    RecordingUi* quiet = nullptr;
    std::unique_ptr<RecordingOpener> opener;
    QTemporaryDir out;
    QHash<QString, QStringList> commands;
    QStringList faults;
    QStringList focusAfter;  // per output: the button pressed and what had the focus afterwards
    int viewersClosed = 0;
    QTimer viewerCloser;

    // Presses the button and waits until its output is over and the window manager has settled.
    void pressForOutput(QWidget* window, const QString& name) {
        auto* button = window->findChild<QAbstractButton*>(name);
        if (!button || !button->isVisible() || !button->isEnabled()) {
            faults << keyOf(window) + QStringLiteral(": no button ") + name;
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        (void)QTest::qWaitFor([window, button] { return window->isActiveWindow() && QApplication::focusWidget() == button; },
                        3000);
        const QWidget* focused = QApplication::focusWidget();
        focusAfter << QStringLiteral("%1 %2: %3").arg(keyOf(window), name,
                                                     focused ? focused->objectName() : QStringLiteral("(none)"));
        if (!window->isActiveWindow()) faults << keyOf(window) + QStringLiteral(" is not active after ") + name;
        if (focused != button)
            faults << QStringLiteral("%1: after %2 the focus is on %3, not on the button pressed")
                          .arg(keyOf(window), name, focused ? focused->objectName() : QStringLiteral("nothing"));
        // Once what is queued has run, the window's focus is still there, and the next Down changes no choice of the
        // window (the planner's sheet number).
        QCoreApplication::processEvents();
        const QMap<QString, int> choices = choicesOf(window);
        QWidget* settled = window->focusWidget();
        if (settled) QTest::keyClick(settled, Qt::Key_Down);
        if (settled != button)
            faults << QStringLiteral("%1: after %2 the focus went on to %3")
                          .arg(keyOf(window), name, settled ? settled->objectName() : QStringLiteral("nothing"));
        if (choicesOf(window) != choices)
            faults << QStringLiteral("%1: Down after %2 changed a choice").arg(keyOf(window), name);
    }

    // The current item of every drop-down of the window, by name.
    static QMap<QString, int> choicesOf(const QWidget* window) {
        QMap<QString, int> choices;
        for (const QComboBox* box : window->findChildren<QComboBox*>()) choices[box->objectName()] = box->currentIndex();
        return choices;
    }

    static QString keyOf(const QWidget* window) { return window->objectName(); }

    // One window up: "out:name" presses an output button and checks the focus afterwards; any other
    // command is the user's as PerformRouteCommand takes it.
    void runWindow(QDialog* window) {
        window->show();
        if (!WaitForSettledFrame(window)) faults << keyOf(window) + QStringLiteral(": never framed");
        for (const QString& command : commands.value(keyOf(window))) {
            if (command.startsWith(QStringLiteral("out:"))) {
                pressForOutput(window, command.mid(4));
                continue;
            }
            if (const QString fault = PerformRouteCommand(window, command); !fault.isEmpty())
                faults << keyOf(window) + u' ' + fault;
        }
    }

    // The user closes the report viewer once it is up and active, by its close button.
    void closeViewer() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->windowTitle() != QStringLiteral("印刷プレビュー") ||
                !window->isActiveWindow())
                continue;
            if (auto* close = window->findChild<QAbstractButton*>(QStringLiteral("cmdClose"))) {
                QTest::mouseClick(close, Qt::LeftButton);
                ++viewersClosed;
            }
        }
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(out.isValid());
    }

    void init() {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        RegisterMeasurementWindows();
        RegisterRainfallWindows();
        faults.clear();
        focusAfter.clear();
        viewersClosed = 0;
        quiet = new RecordingUi();
        opener = std::make_unique<RecordingOpener>();
        InstallCadOutput();  // a sheet sent to CAD is a DXF drawing, handed to the desktop as a PDF is
        SetModalChildRunner([this](QWidget*, QDialog* child) { runWindow(child); });
        SetFileDialogRunner(
            [this](QWidget*, const FileDialogRequest&) { return out.filePath(QStringLiteral("表.PDF")); });
        viewerCloser.setInterval(50);
        connect(&viewerCloser, &QTimer::timeout, this, [this] { closeViewer(); });
        viewerCloser.start();
    }
    void cleanup() {
        viewerCloser.stop();
        viewerCloser.disconnect();
        SetFileDialogRunner(nullptr);
        SetModalChildRunner(nullptr);
        opener.reset();
        delete quiet;
        quiet = nullptr;
        UnregisterWorkWindow(WorkWindow::RainfallInput);
        world.reset();
    }

    void thePressedButtonHasTheFocusAfterTheOutput_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("route");  // per window: its name, then its commands, joined by '|'
        QTest::addColumn<int>("viewers");
        QTest::addColumn<int>("opened");  // PDFs and drawings handed to the desktop
        QTest::newRow("雨量印刷: プレビュー")
            << QStringLiteral("cmdMenuRainfallInput")
            << QStringList{"frm雨量Input|grid観測地域=1|cndPrint|cmdClose", "frm雨量Print|out:cmdPreview|cmdCancel"}
            << 1 << 0;
        QTest::newRow("測定表印刷 (傾斜計): プレビュー, PDF出力")
            << QStringLiteral("cmdMenu_1")
            << QStringList{"frm傾斜List|grid観測地域=1|mnuInputData|cmdCancel", "frm傾斜Input|cmdPrint|cmdCancel",
                           "frm傾斜Print|out:cmdPreview|out:cmdPDF|cmdCancel"}
            << 1 << 1;
        QTest::newRow("測定表印刷 (パイプ歪計): PDF出力")
            << QStringLiteral("cmdMenu_2")
            << QStringList{"frm歪List|grid観測地域=1|mnuInputData|cmdCancel", "frm歪Input|mnuPrint01|cmdCancel",
                           "frm歪Print|out:cmdPDF|cmdCancel"}
            << 0 << 1;
        QTest::newRow("グラフ作成: 印刷出力, PDF出力")
            << QStringLiteral("cmdMenu_1")
            << QStringList{"frm傾斜List|grid観測地域=1|mnuInputData|cmdCancel", "frm傾斜Input|cmdGraph|cmdCancel",
                           "frmPlanGraph|out:cmdPreview|out:cmdPDF|out:cmdOutputCAD|cmdCancel"}
            << 1 << 2;
    }
    void thePressedButtonHasTheFocusAfterTheOutput() {
        QFETCH(QString, start);
        QFETCH(QStringList, route);
        QFETCH(int, viewers);
        QFETCH(int, opened);
        commands.clear();
        for (const QString& window : route) {
            QStringList parts = window.split(u'|');
            commands[parts.takeFirst()] = parts;
        }
        frmMain main;
        main.RefreshMainWindow();
        main.show();
        QVERIFY(WaitForSettledFrame(&main));
        auto* button = main.findChild<QAbstractButton*>(start);
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        qInfo().noquote() << "focus after each output:" << focusAfter.join(QStringLiteral("; "));
        QCOMPARE(viewersClosed, viewers);
        QCOMPARE(opener->opened.size(), opened);
        for (const QString& file : opener->opened) QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(OutputFocusQTest)
#include "OutputFocusQTest.moc"
