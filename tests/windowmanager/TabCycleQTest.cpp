// Tab in every window, under a real X server with a window manager (run-under-wm.sh starts both), with real keys:
// the main window and each work window on the routes from it go round every control a user can reach, each once,
// with Tab, back the same way with Shift+Tab, and Ctrl+Tab leaves a grid or a date picker as Tab does. The help page
// keeps Tab for its links. And a new measurement is entered and stored from the main window by keyboard alone.

#include "DatePicker.h"
#include "EntryTyping.h"
#include "HtmlHelp.h"
#include "KeyboardSteps.h"
#include "MeasurementEntryWindow.h"
#include "TestPictures.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

QStringList names(const QList<QWidget*>& controls) {
    QStringList all;
    for (const QWidget* c : controls) all << ControlName(c);
    return all;
}

// The links of a page, in the order they stand: their texts and their targets.
struct PageLinks {
    QStringList texts;
    QStringList targets;
};

PageLinks linksOf(const QTextDocument* page) {
    PageLinks links;
    int end = -1;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            const QString target = part.charFormat().anchorHref();
            if (!part.charFormat().isAnchor() || target.isEmpty()) continue;
            if (part.position() == end && links.targets.last() == target)
                links.texts.last() += part.text();  // one link in parts of other formats
            else
                links.texts << part.text(), links.targets << target;
            end = part.position() + part.length();
        }
    }
    return links;
}

// The buttons that answer a window, those it shows.
QStringList answerButtons(QWidget* window) {
    QStringList shown;
    for (const char* name : {"cmdOK", "cmdCancel", "cmdClose"})
        if (auto* b = window->findChild<QAbstractButton*>(name); b && b->isVisible()) shown << name;
    return shown;
}

}  // namespace

class TabCycleQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KeyboardWorld> world;
    QStringList faults;
    QHash<QString, QStringList> cycles;  // per window and its set of controls, the forward cycle
    QSet<QString> pictured;

    // One round of Tab from the control the focus is on (Tab first moves onto one when it is on none): every
    // reachable control once and back to the start; Shift+Tab the same way backward; Ctrl+Tab from each grid and
    // date picker to where Tab goes.
    void walkTabCycle(QWidget* window) {
        const QString name = window->objectName();
        const QList<QWidget*> controls = ReachableControls(window);
        QStringList sortedNames = names(controls);
        sortedNames.sort();
        const QString key = name + u'|' + sortedNames.join(u',');
        if (cycles.contains(key) || controls.isEmpty()) return;
        auto fault = [&](const QString& what) { faults << name + QStringLiteral(": ") + what; };

        if (!FocusedControl(window, controls)) PressTab(window, true);
        QWidget* start = FocusedControl(window, controls);
        if (!start) return fault(QStringLiteral("Tab reaches no control"));
        QList<QWidget*> forward;
        for (qsizetype k = 0; k < controls.size(); ++k) {
            PressTab(window, true);
            forward << FocusedControl(window, controls);
            if (!pictured.contains(name) && forward.last() && forward.last()->objectName() == answerButtons(window).value(0)) {
                pictured << name;
                SaveTestPicture(ScreenPicture(window), QStringLiteral("windowmanager-tab"), name);
            }
        }
        cycles[key] = names(forward);
        qInfo().noquote() << name << "Tab:" << names(forward).join(QStringLiteral(" → "));
        if (forward.last() != start) fault(QStringLiteral("Tab does not come round to ") + ControlName(start));
        QStringList unreached;
        for (QWidget* c : controls)
            if (forward.count(c) != 1) unreached << ControlName(c) + QStringLiteral(" ×%1").arg(forward.count(c));
        if (!unreached.isEmpty())
            fault(QStringLiteral("controls not reached once by Tab: ") + unreached.join(QStringLiteral(", ")) +
                  QStringLiteral("; went ") + names(forward).join(QStringLiteral(" → ")));
        for (const QString& button : answerButtons(window))
            if (!names(forward).contains(button)) fault(button + QStringLiteral(" is not reached by Tab"));

        // Shift+Tab goes back the same way: from the start to the control before it, and so on round.
        QList<QWidget*> backward;
        for (qsizetype k = 0; k < controls.size(); ++k) {
            PressTab(window, false);
            backward << FocusedControl(window, controls);
        }
        QList<QWidget*> expected;
        for (qsizetype k = controls.size() - 2; k >= 0; --k) expected << forward[k];
        expected << start;
        if (backward != expected)
            fault(QStringLiteral("Shift+Tab went ") + names(backward).join(QStringLiteral(" → ")) +
                  QStringLiteral(", not back the way Tab came"));

        // Ctrl+Tab does not stay inside a grid or a date picker.
        for (qsizetype k = 0; k < forward.size(); ++k) {
            QWidget* from = forward[k];
            if (!qobject_cast<FlexGrid*>(from) && !qobject_cast<DatePicker*>(from)) continue;
            if (!TabTo(window, from)) {
                fault(QStringLiteral("Tab does not get back to ") + ControlName(from));
                continue;
            }
            PressKey(window, Qt::Key_Tab, Qt::ControlModifier);
            QWidget* next = forward[(k + 1) % forward.size()];
            if (FocusedControl(window, controls) != next)
                fault(QStringLiteral("Ctrl+Tab from %1 went to %2, not %3")
                          .arg(ControlName(from), ControlName(FocusedControl(window, controls)), ControlName(next)));
        }
        TabTo(window, start);
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void init() {
        world = std::make_unique<KeyboardWorld>();
        QVERIFY(world->survey.started);
        faults.clear();
    }
    void cleanup() {
        CloseHelpWindow();
        world.reset();
    }

    // Each window of a route walked once for every set of controls it shows (the rainfall window's list and entry).
    void everyWindowGoesRoundItsControlsWithTab_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("メインウィンドウ") << QString();
        QTest::newRow("傾斜計") << QStringLiteral("cmdMenu_1");
        QTest::newRow("パイプ歪計") << QStringLiteral("cmdMenu_2");
        QTest::newRow("雨量") << QStringLiteral("cmdMenuRainfallInput");
    }
    void everyWindowGoesRoundItsControlsWithTab() {
        QFETCH(QString, button);
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        if (button.isEmpty()) {
            walkTabCycle(&main);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            QVERIFY(!cycles.isEmpty());
            return;
        }
        SetModalChildRunner([this](QWidget*, QDialog* child) {
            if (!BringUp(child)) faults << child->objectName() + QStringLiteral(": never framed and active");
            faults << RunRouteCommands(child, [this](QWidget* window) { walkTabCycle(window); });
        });
        auto* command = main.findChild<QAbstractButton*>(button);
        QVERIFY(command);
        QTest::mouseClick(command, Qt::LeftButton);
        SetModalChildRunner(nullptr);
        for (const QString& window : RouteWindows(button)) {
            bool walked = false;
            for (auto it = cycles.cbegin(); it != cycles.cend(); ++it) walked |= it.key().startsWith(window + u'|');
            if (!walked) faults << window + QStringLiteral(": its Tab cycle was never walked");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The help page keeps Tab for its links: from the main window's 目次, Tab into the page, then each Tab marks the
    // page's next link and Shift+Tab the one before; past the last link Tab leaves the page for the control Ctrl+Tab
    // leaves it for, also from a marked link. Enter on a marked link follows it.
    void theHelpPageWalksItsLinksWithTab() {
        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        HelpWindow* help = OpenHelpByKeys(&main, Qt::Key_C);  // 目次(&C)
        QVERIFY(help && help->isUsable());
        QTextBrowser* page = help->browser();
        const PageLinks links = linksOf(page->document());
        QVERIFY2(links.texts.size() >= 3, qPrintable(links.texts.join(u'|')));
        auto marked = [page] { return page->hasFocus() ? page->textCursor().selectedText() : QStringLiteral("(left)"); };
        auto focused = [help] { return ControlName(FocusedControl(help, ReachableControls(help))); };

        QVERIFY(TabTo(help, page));
        QStringList walked;
        for (qsizetype k = 0; k < links.texts.size(); ++k) {
            PressTab(help, true);
            walked << marked();
            if (k == 1) SaveTestPicture(ScreenPicture(help), QStringLiteral("windowmanager-tab"), QStringLiteral("help-link"));
        }
        QCOMPARE(walked, links.texts);
        PressTab(help, false);
        QCOMPARE(marked(), links.texts.at(links.texts.size() - 2));
        PressTab(help, true);
        QCOMPARE(marked(), links.texts.last());
        PressTab(help, true);
        const QString afterTheLastLink = focused();
        QVERIFY2(!page->hasFocus(), "Tab past the last link stays in the page");

        QVERIFY(TabTo(help, page));
        PressKey(help, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(focused(), afterTheLastLink);
        QVERIFY(TabTo(help, page));
        PressTab(help, true);
        QCOMPARE(marked(), links.texts.first());
        PressKey(help, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(focused(), afterTheLastLink);

        QVERIFY(TabTo(help, page));
        PressTab(help, true);
        const qsizetype link = links.texts.indexOf(marked());
        QVERIFY2(link >= 0, qPrintable(marked()));
        const QUrl before = page->source();
        PressKey(help, Qt::Key_Return);
        QCOMPARE(page->source(), before.resolved(QUrl(links.targets.at(link))));
        QVERIFY(help->isVisible());
    }

    // From the main window to the data file without the mouse: the site list's 傾斜計 button, the last survey opened
    // by Enter in the list, 新規測定, the readings of the first depth typed, the measurer typed, ＯＫ reached by Tab and
    // pressed with Space, then the survey's ＯＫ (更新) and the list's 閉じる the same way.
    void aNewMeasurementIsEnteredAndStoredByKeyboardAlone() {
        const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
        QVERIFY(!heads.isEmpty());
        const int32_t id = heads.last().section(u':', 0, 0).toInt();
        const SurveyRecord before = SurveyWorld::storedSurvey(InclinometerKind, id);
        QVERIFY(before.MeasurementList.UpperBound() >= 1);

        auto pressButton = [](QWidget* window, const char* name) {
            auto* button = window->findChild<QAbstractButton*>(name);
            QVERIFY2(button && TabTo(window, button), name);
            PressKey(window, Qt::Key_Space);
        };
        WindowScript script;
        script.on(QStringLiteral("frm傾斜List"), [&](QWidget* list) {
            auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid観測地域"));
            QVERIFY(grid && TabTo(list, grid));
            QCOMPARE(grid->row(), grid->rows() - 1);  // the survey of the highest key
            PressKey(list, Qt::Key_Return);
            pressButton(list, "cmdCancel");
        });
        script.on(QStringLiteral("frm傾斜Input"), [&](QWidget* survey) {
            pressButton(survey, "cmdNewExperiment");
            pressButton(survey, "cmdOK");
        });
        script.on(QStringLiteral("frm傾斜Experiment"), [&](QWidget* window) {
            auto* entry = dynamic_cast<MeasurementEntryWindow*>(window);
            QVERIFY(entry);
            QVERIFY(TabTo(entry, entry->grid()));
            typeCells(entry, {QStringLiteral("1.25"), QStringLiteral("2.5"), QStringLiteral("-1.75"),
                              QStringLiteral("-2.5")});
            QVERIFY(TabTo(entry, entry->txt測定者, false));
            TypeText(entry, QStringLiteral("KEYS"));
            SaveTestPicture(ScreenPicture(entry), QStringLiteral("windowmanager-tab"), QStringLiteral("entry-typed"));
            pressButton(entry, "cmdOK");
            QVERIFY2(!entry->isVisible(), "Space on ＯＫ did not close the entry window");
            QCOMPARE(entry->pbRetuen, 1);
        });

        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        pressButton(&main, "cmdMenu_1");
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(u'\n')));
        QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Experiment"}));

        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        QCOMPARE(stored.MeasurementList.UpperBound(), before.MeasurementList.UpperBound() + 1);
        const std::optional<DepthRow> first = FirstRowMeasuredBy(stored, QStringLiteral("KEYS"));
        QVERIFY2(first, "the measurement typed is not in the file");
        QCOMPARE(first->指示値X1, 1.25);
        QCOMPARE(first->指示値Y1, 2.5);
        QCOMPARE(first->指示値X2, -1.75);
        QCOMPARE(first->指示値Y2, -2.5);
        QCOMPARE(first->測定値X, 1.5);  // (1.25 - -1.75) / 2
        QCOMPARE(first->測定値Y, 2.5);
    }
};

QTEST_MAIN(TabCycleQTest)
#include "TabCycleQTest.moc"
