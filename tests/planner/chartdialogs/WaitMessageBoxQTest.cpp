// Boxes shown while the wait message is up, through the program's own path: the main window on a
// copy of the samples, a survey window's "印刷" dialog, a run that fails (no printer, a missing
// form), and the box answered by a mouse click where its OK button is on the screen.

#include "SurveyWorld.h"

#include "FileDialogs.h"
#include "MeasurementWindows.h"
#include "ModifierButton.h"
#include "PathInBox.h"
#include "ReportControlStandIn.h"
#include "ScreenClick.h"
#include "frmMain.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "frm傾斜Print.h"
#include "frm歪Input.h"
#include "frm歪List.h"
#include "frm歪Print.h"
#include "ui_frmMain.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm傾斜List.h"
#include "ui_frm傾斜Print.h"
#include "ui_frm歪Input.h"
#include "ui_frm歪List.h"
#include "ui_frm歪Print.h"

#include "TestPictures.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// What became of the first box of a run, answered by a click on the screen where its OK is.
struct ClickedBox {
    QString text;
    bool okUnderWaitMessage = false;  // the wait message, where it shows, covers the OK button
    bool closedByClick = false;
    QString shot;
};

// Watches for the run's box; clicks where its OK button is; a box the click missed is closed
// from code, so that the run ends and the test can fail.
class BoxClicker {
public:
    explicit BoxClicker(const frmMessage* wait, QString shot) : m_wait(wait)
    {
        result.shot = std::move(shot);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    ClickedBox result;
    bool seen = false;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || seen) return;
        seen = true;
        m_timer.stop();
        result.text = box->text();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        const QPoint okCentre = ok->mapToGlobal(ok->rect().center());
        const QRect waitPlace(QPoint(m_wait->x(), m_wait->rememberedTop()), m_wait->size());
        result.okUnderWaitMessage = waitPlace.contains(okCentre);
        box->grab().save(result.shot);
        ClickOnScreen(okCentre);
        result.closedByClick = !box->isVisible();
        if (!result.closedByClick) box->reject();
    }
    const frmMessage* m_wait;
    QTimer m_timer;
};

enum class Failure { NoPrinter, MissingForm };

using PrintStep = std::function<void(QDialog* dialog, QAbstractButton* print, QAbstractButton* pdf,
                                     QAbstractButton* cancel)>;

// Opens the first survey of the kind's site list, its "印刷" dialog, and runs the step on it.
template <typename List, typename Input, typename Print>
void openPrintDialog(ScriptedChildren& script, const PrintStep& step, QAbstractButton* menuButton)
{
    script
        .then(OpenFirstSurveyByOK<List>())
        .then([](QDialog* child) {
            auto* window = as<Input>(child);
            QVERIFY(window);
            window->ui().cmdPrint->click();
            window->ui().cmdCancel->click();
        })
        .then([step](QDialog* child) {
            auto* dialog = as<Print>(child);
            QVERIFY(dialog);
            step(dialog, dialog->ui().cmdPrint, dialog->ui().cmdPDF, dialog->ui().cmdCancel);
        });
    menuButton->click();
}

} // namespace

class WaitMessageBoxQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    std::unique_ptr<frmMain> main;
    frmMessage* wait = nullptr;
    QTemporaryDir out;

private slots:
    void init()
    {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        InstallPrintDialogs();
        main = std::make_unique<frmMain>();
        main->RefreshMainWindow();
        // Placed as start-up places it: centred on the screen, shown, then parked.
        delete dynamic_cast<frmMessage*>(WaitMessageWindow);
        wait = new frmMessage();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        wait->move(area.center() - QPoint(wait->width() / 2, wait->height() / 2));
        wait->show();
        wait->Init();
        WaitMessageWindow = wait;
    }
    void cleanup()
    {
        SetFileDialogRunner(nullptr);
        main.reset();
        world.reset();
    }

    void aBoxOfAFailedRunIsAnsweredByAClickOnItsOK_data()
    {
        QTest::addColumn<int32_t>("kind");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("text");
        QTest::newRow("inclinometer tables, no printer")
            << InclinometerKind << Failure::NoPrinter << QStringLiteral("プリンタがインストールされていません ");
        QTest::newRow("strain tables, no printer")
            << StrainGaugeKind << Failure::NoPrinter << QStringLiteral("プリンタがインストールされていません ");
        QTest::newRow("inclinometer tables, form missing")
            << InclinometerKind << Failure::MissingForm << QStringLiteral("フォームファイルがありません！");
        QTest::newRow("strain tables, form missing")
            << StrainGaugeKind << Failure::MissingForm << QStringLiteral("フォームファイルがありません！");
    }
    void aBoxOfAFailedRunIsAnsweredByAClickOnItsOK()
    {
        QFETCH(int32_t, kind);
        QFETCH(Failure, failure);
        QFETCH(QString, text);
        auto& control = dynamic_cast<ReportControlStandIn&>(main->crdCrDraw());
        control.printerNames = [] { return QStringList(); };
        if (failure == Failure::MissingForm) {
            QDir program(world->folder.programFolder());
            for (const QString& form : program.entryList({QStringLiteral("*.crf")}, QDir::Files))
                QVERIFY(program.remove(form));
        }
        const QString pdf = out.filePath(QStringLiteral("table.PDF"));
        SetFileDialogRunner([pdf](QWidget*, const FileDialogRequest&) { return pdf; });

        const bool tilt = kind == InclinometerKind;
        BoxClicker clicker(wait, TestPictureFolder(QStringLiteral("wait-message")) +
                                    QStringLiteral("/box-%1.png").arg(QString::fromUtf8(QTest::currentDataTag())));
        bool waitHiddenAfterRun = false;
        const PrintStep run = [&](QDialog* dialog, QAbstractButton* print, QAbstractButton* pdfButton,
                                  QAbstractButton* cancel) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QTest::mouseClick(failure == Failure::NoPrinter ? print : pdfButton, Qt::LeftButton);
            waitHiddenAfterRun = !wait->isShown();
            QTest::mouseClick(cancel, Qt::LeftButton);
        };
        ScriptedChildren script;
        if (tilt)
            openPrintDialog<frm傾斜List, frm傾斜Input, frm傾斜Print>(script, run, main->ui().cmdMenu_1);
        else
            openPrintDialog<frm歪List, frm歪Input, frm歪Print>(script, run, main->ui().cmdMenu_2);
        QCOMPARE(script.opened.size(), 3);
        QVERIFY(clicker.seen);
        // The box's first line is the program's message; a missing form names its file after it.
        QCOMPARE(clicker.result.text.section(u'\n', 0, 0), text);
        if (failure == Failure::MissingForm) {
            const QString form = clicker.result.text.section(u'\n', 1).remove(u'\n');
            QVERIFY2(form.startsWith(world->folder.programFolder() + u'/') && form.endsWith(QStringLiteral(".crf")),
                     qPrintable(form));
            QVERIFY2(ShowsPathBrokenAtSeparators(clicker.result.text, form), qPrintable(clicker.result.text));
        } else {
            QCOMPARE(clicker.result.text, text);
        }
        QVERIFY2(clicker.result.okUnderWaitMessage, "the wait message's place does not cover the OK button");
        QVERIFY2(clicker.result.closedByClick, "the click on OK did not reach the box");
        QVERIFY(waitHiddenAfterRun);
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(WaitMessageBoxQTest)
#include "WaitMessageBoxQTest.moc"
