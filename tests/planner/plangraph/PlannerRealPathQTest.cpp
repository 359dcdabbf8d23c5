// The planner through the program's own path: the main window on a copy of the samples, the
// sample inclinometer survey's window, its graph command, a new A3 sheet of six charts (one of each kind) built
// through the graph settings dialog, its PDF read back by poppler, and the sheet in the data
// file after OK in the planner and in the survey window.

#include "SurveyWorld.h"

#include "KeepingOpener.h"
#include "FlexGrid.h"
#include "OpenSurveyState.h"
#include "frmDataLine.h"
#include "frmGraphSetting.h"
#include "frmMain.h"
#include "frmPlanGraph.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "ui_frmDataLine.h"
#include "ui_frmGraphSetting.h"
#include "ui_frmMain.h"
#include "ui_frmPlanGraph.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm傾斜List.h"
#include "StringSub01.h"
#include "DatePicker.h"
#include "DateSerial.h"
#include "TypedText.h"
#include "PlayedKeys.h"
#include "ShownCells.h"

#include "TestPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ChartPlace {
    int kind;
    double x, y, w, h;  // millimetres, y upwards from the paper's lower edge
};

// One chart of each kind, three across and two high on A3 landscape.
constexpr ChartPlace Places[] = {
    {1, 15, 12, 120, 118}, {2, 150, 12, 120, 118}, {3, 285, 12, 120, 118},
    {4, 15, 148, 120, 136}, {5, 150, 148, 120, 136}, {6, 285, 148, 120, 136},
};
constexpr double PaperHeightMm = 297;
constexpr double PixelsPerMm = 10;  // rendered at 254 dpi

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return QStringLiteral("(did not finish)");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// True when a dark pixel lies within 3 pixels of (x, y) across the line's direction.
bool darkNear(const QImage& page, int x, int y, bool acrossX)
{
    for (int d = -3; d <= 3; ++d) {
        const int px = acrossX ? x + d : x;
        const int py = acrossX ? y : y + d;
        if (page.valid(px, py) && qGray(page.pixel(px, py)) < 128) return true;
    }
    return false;
}

// Pictures of the planner's three tabs in the test pictures' "planner" folder, to look at.
void keepTabPictures(frmPlanGraph* planner)
{
    planner->show();
    if (!QTest::qWaitForWindowExposed(planner)) return;  // no pictures without a window
    for (int tab = 0; tab < 3; ++tab) {
        planner->ui().sstChartSetting->setCurrentIndex(tab);
        QTest::qWait(10);
        SaveTestPicture(planner, QStringLiteral("planner"), QStringLiteral("planner-tab%1").arg(tab));
    }
    planner->ui().sstChartSetting->setCurrentIndex(0);
}

// The first inclinometer survey of the site list opened for entry, and its 図面印刷 command; the
// survey window closes with OK once the planner that follows has been answered. surveyId takes
// the survey's key.
ScriptedChildren& scriptPlannerOfFirstSurvey(ScriptedChildren& script, int32_t& surveyId)
{
    return script
        .then(OpenFirstSurveyByMenu<frm傾斜List>())
        .then([&surveyId](QDialog* child) {
            auto* window = as<frm傾斜Input>(child);
            QVERIFY(window);
            surveyId = CurrentSurveyId;
            QVERIFY(CurrentSurvey.MeasurementList.UpperBound() > 0);
            window->ui().cmdGraph->click();
            window->ui().cmdOK->click();
        });
}

} // namespace

class PlannerRealPathQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    std::unique_ptr<frmMain> main;

private slots:
    void init()
    {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        InstallGraphPlanner();  // the world leaves the survey windows' places empty
        main = std::make_unique<frmMain>();
        main->RefreshMainWindow();
    }
    void cleanup()
    {
        main.reset();
        world.reset();
    }

    void anA3SheetOfSixChartsGoesToPdfAndIntoTheFile();
    void chartListTypingAgreesWithTheSheet();
    void aStyleNumberTypedInDataLineIsWhatTheFileHolds_data();
    void aStyleNumberTypedInDataLineIsWhatTheFileHolds();
};

void PlannerRealPathQTest::anA3SheetOfSixChartsGoesToPdfAndIntoTheFile()
{
    QTemporaryDir scratch;
    KeepingOpener opener(scratch.path());
    RecordingUi ui;
    ScriptedChildren script;
    int32_t surveyId = 0;
    int16_t sheetNo = 0;
    QList<QStringList> gridRows;
    scriptPlannerOfFirstSurvey(script, surveyId)
        .then([&](QDialog* child) {
            auto* planner = as<frmPlanGraph>(child);
            QVERIFY(planner);
            Ui::frmPlanGraph& pui = planner->ui();
            pui.mnuEdit_NewSheet->trigger();
            sheetNo = planner->CurrentSheetNo();
            pui.txt図面名->setText(QStringLiteral("六つのグラフ"));
            emit pui.txt図面名->textEdited(pui.txt図面名->text());  // as typed
            pui.cboPrintType->setCurrentIndex(1);  // A3 landscape
            emit pui.cboPrintType->activated(1);
            FlexGrid* grid = pui.gridGraphList;
            for (int i = 1; i <= 6; ++i) {
                if (i > 1) pui.cmbNewChart->click();
                QCOMPARE(grid->rows(), i + 1);
                grid->setRow(i);
                const ChartPlace place = Places[i - 1];
                script.then([place](QDialog* dialogChild) {
                    auto* dialog = as<frmGraphSetting>(dialogChild);
                    QVERIFY(dialog);
                    Ui::frmGraphSetting& d = dialog->ui();
                    d.cboGraphType->setCurrentIndex(place.kind);
                    d.txtグラフタイトル->setText(QStringLiteral("グラフ%1").arg(place.kind));
                    d.chkFrame->setChecked(true);
                    d.txt位置X->setValue(place.x);
                    d.txt位置Y->setValue(place.y);
                    d.txtWidth->setValue(place.w);
                    d.txtHeight->setValue(place.h);
                    d.cmdOK->click();
                });
                pui.cmdSetting->click();
            }
            for (int i = 1; i <= 6; ++i) {
                QStringList row;
                for (int col = 1; col <= 6; ++col) row << grid->textMatrix(i, col);
                gridRows << row;
            }
            keepTabPictures(planner);
            pui.cmdPDF->click();
            pui.cmdOK->click();
        });
    main->ui().cmdMenu_1->click();
    QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frmPlanGraph", "frmGraphSetting",
                                         "frmGraphSetting", "frmGraphSetting", "frmGraphSetting",
                                         "frmGraphSetting", "frmGraphSetting"}));
    QVERIFY2(ui.boxes.isEmpty(), qPrintable(ui.texts().join('\n')));

    // The grid rows show what the dialog set.
    QCOMPARE(gridRows.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const ChartPlace p = Places[i];
        QCOMPARE(gridRows[i].mid(2), (QStringList{QString::number(p.x), QString::number(p.y), QString::number(p.w),
                                                  QString::number(p.h)}));
    }

    // One A3 landscape page.
    QCOMPARE(opener.kept.size(), 1);
    const QString info = run(QStringLiteral("pdfinfo"), {opener.kept[0]});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    QVERIFY(std::abs(size.captured(1).toDouble() - 420 / 25.4 * 72) < 2);
    QVERIFY(std::abs(size.captured(2).toDouble() - 297 / 25.4 * 72) < 2);

    // Each chart's frame where its grid row puts it.
    run(QStringLiteral("pdftocairo"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("254"),
                                       QStringLiteral("-singlefile"), opener.kept[0], scratch.path() + "/page"});
    const QImage page(scratch.path() + "/page.png");
    const QString keptSheet = TestPictureFolder(QStringLiteral("planner")) + QStringLiteral("/sheet.pdf");
    QFile::remove(keptSheet);
    QVERIFY(QFile::copy(opener.kept[0], keptSheet));
    QVERIFY(!page.isNull());
    QVERIFY(std::abs(page.width() - 4200) <= 2 && std::abs(page.height() - 2970) <= 2);
    for (int i = 0; i < 6; ++i) {
        const double x = gridRows[i][2].toDouble(), y = gridRows[i][3].toDouble();
        const double w = gridRows[i][4].toDouble(), h = gridRows[i][5].toDouble();
        const int left = qRound(x * PixelsPerMm), right = qRound((x + w) * PixelsPerMm);
        const int top = qRound((PaperHeightMm - y - h) * PixelsPerMm), bottom = qRound((PaperHeightMm - y) * PixelsPerMm);
        for (double f : {0.1, 0.5, 0.9}) {
            const int along = qRound(left + f * (right - left)), down = qRound(top + f * (bottom - top));
            QVERIFY2(darkNear(page, along, top, false), qPrintable(QStringLiteral("chart %1 top").arg(i + 1)));
            QVERIFY2(darkNear(page, along, bottom, false), qPrintable(QStringLiteral("chart %1 bottom").arg(i + 1)));
            QVERIFY2(darkNear(page, left, down, true), qPrintable(QStringLiteral("chart %1 left").arg(i + 1)));
            QVERIFY2(darkNear(page, right, down, true), qPrintable(QStringLiteral("chart %1 right").arg(i + 1)));
        }
        // Nothing in the gap just outside the frame's left edge, half way down.
        QVERIFY2(!darkNear(page, left - 12, (top + bottom) / 2, true), qPrintable(QStringLiteral("chart %1 gap").arg(i + 1)));
    }

    // OK in the planner and in the survey window: the sheet is in the file.
    const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, surveyId);
    QVERIFY(stored.SheetList.HasEntry(sheetNo));
    const GraphSheetRecord& sheet = stored.SheetList[sheetNo];
    QCOMPARE(sheet.Title, QStringLiteral("六つのグラフ"));
    QCOMPARE(sheet.SheetType, 1);
    QCOMPARE(sheet.Charts.UpperBound(), 6);
    for (int i = 1; i <= 6; ++i) {
        const ChartPlace p = Places[i - 1];
        QCOMPARE(sheet.Charts[i].GraphType, p.kind);
        QCOMPARE(sheet.Charts[i].OffsetX, p.x);
        QCOMPARE(sheet.Charts[i].OffsetY, p.y);
        QCOMPARE(sheet.Charts[i].SizeX, p.w);
        QCOMPARE(sheet.Charts[i].SizeY, p.h);
        QVERIFY(sheet.Charts[i].FrameFlag != 0);
    }
}

namespace {

// Clicks a chart-list cell; the list opens its editor there, and the text typed ends with Enter
// unless the editor is to stay open.
QLineEdit* typeIntoChartCell(FlexGrid* grid, int row, int col, const QString& text, bool enter = true)
{
    const QPoint centre = grid->visualRect(grid->model()->index(row - 1, col)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    if (!QTest::qWaitFor([grid] { return grid->isEditing(); })) return nullptr;
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor) return nullptr;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
    typeText(editor, text);
    if (enter) QTest::keyClick(editor, Qt::Key_Return);
    return editor;
}

} // namespace

void PlannerRealPathQTest::chartListTypingAgreesWithTheSheet()
{
    RecordingUi ui;
    ScriptedChildren script;
    int32_t surveyId = 0;
    int16_t sheets = 0;
    double typedStart = 0;
    scriptPlannerOfFirstSurvey(script, surveyId)
        .then([&](QDialog* child) {
            auto* planner = as<frmPlanGraph>(child);
            QVERIFY(planner);
            Ui::frmPlanGraph& pui = planner->ui();
            planner->show();
            QVERIFY(QTest::qWaitForWindowActive(planner));
            FlexGrid* grid = pui.gridGraphList;
            QVERIFY(grid->rows() >= 3);
            const GraphChartRecord chart = PlannerSheets[1].Charts[1];
            QVERIFY(chart.GraphType != 0);
            const QString shownX = NumberToText(chart.OffsetX);
            QCOMPARE(grid->textMatrix(1, 3), shownX);
            // Letters are refused as they are typed; a blank cell and a number beyond a double give way to the
            // chart's value.
            const int bells = ui.beeps;
            for (const QString& rejected : {QStringLiteral("abc"), QString(), QString(400, u'9')}) {
                QVERIFY(typeIntoChartCell(grid, 1, 3, rejected));
                QCOMPARE(grid->textMatrix(1, 3), shownX);
                QCOMPARE(PlannerSheets[1].Charts[1].OffsetX, chart.OffsetX);
            }
            QCOMPARE(ui.beeps, bells + 3);
            // Full-width numbers are numbers; a position shows and keeps whole millimetres, as its column does.
            QVERIFY(typeIntoChartCell(grid, 1, 3, QStringLiteral("１２０")));
            QVERIFY(typeIntoChartCell(grid, 1, 4, QStringLiteral("７５．５")));
            QCOMPARE(PlannerSheets[1].Charts[1].OffsetX, 120.0);
            QCOMPARE(PlannerSheets[1].Charts[1].OffsetY, 76.0);
            QCOMPARE(TextToValue(grid->textMatrix(1, 3)), 120.0);  // what the preview and the output read
            QCOMPARE(grid->textMatrix(1, 4), QStringLiteral("76"));
            SaveTestPicture(planner, QStringLiteral("planner"), QStringLiteral("planner-typed"));

            // The settings dialog shows what the list holds and reads a full-width title size.
            script.then([](QDialog* dialogChild) {
                auto* dialog = as<frmGraphSetting>(dialogChild);
                QVERIFY(dialog);
                Ui::frmGraphSetting& d = dialog->ui();
                dialog->show();
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                QCOMPARE(TextToValue(d.txt位置X->text()), 120.0);
                QCOMPARE(TextToValue(d.txt位置Y->text()), 76.0);
                QTest::mouseClick(d.txtグラフタイトルSize, Qt::LeftButton);
                QTest::keyClick(d.txtグラフタイトルSize, Qt::Key_A, Qt::ControlModifier);
                typeText(d.txtグラフタイトルSize, QStringLiteral("１２"));
                SaveTestPicture(dialog, QStringLiteral("planner"), QStringLiteral("graphsetting-typed"));
                d.cmdOK->click();
            });
            pui.cmdSetting->click();
            QCOMPARE(PlannerSheets[1].Charts[1].TitleSize, 12.0);
            QCOMPARE(TextToValue(grid->textMatrix(1, 3)), 120.0);
            planner->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(planner));

            // The period's start takes typed digits: a click into its year and the new year.
            DatePicker* start = pui.date開始日時;
            const double startBefore = PlannerSheets[1].開始日時;
            const QDate startDay = DatePicker::fromSerial(startBefore);
            QTest::mouseClick(start->lineEdit(), Qt::LeftButton, {}, characterPoint(start->lineEdit(), 1));
            typeText(start, QStringLiteral("2007"));
            typedStart = Runtime::DateSerial(2007, startDay.month(), startDay.day()) + (startBefore - std::floor(startBefore));

            // A menu command that changes the shown sheet writes the open editor into it first.
            sheets = PlannerSheets.UpperBound();
            const QString secondTitle = PlannerSheets[1].Charts[2].Title;
            QVERIFY(typeIntoChartCell(grid, 1, 2, QStringLiteral("Typed"), false));
            pui.mnuEdit_CopySheet->trigger();
            QCOMPARE(PlannerSheets.UpperBound(), sheets + 1);
            QCOMPARE(PlannerSheets[1].Charts[1].Title, QStringLiteral("Typed"));
            QCOMPARE(PlannerSheets[1].開始日時, typedStart);
            QCOMPARE(PlannerSheets[sheets + 1].Charts[1].Title, QStringLiteral("Typed"));
            QCOMPARE(PlannerSheets[sheets + 1].Charts[2].Title, PlannerSheets[1].Charts[2].Title);
            QCOMPARE(planner->CurrentSheetNo(), sheets + 1);
            QVERIFY(typeIntoChartCell(grid, 2, 2, QStringLiteral("New"), false));
            pui.mnuEdit_NewSheet->trigger();
            QCOMPARE(PlannerSheets[sheets + 1].Charts[2].Title, QStringLiteral("New"));
            QCOMPARE(PlannerSheets[1].Charts[2].Title, secondTitle);  // the copy's edit stays in the copy
            QCOMPARE(grid->textMatrix(1, 2), PlannerSheets[sheets + 2].Charts[1].Title);
            pui.cmdOK->click();
        });
    main->ui().cmdMenu_1->click();
    QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frmPlanGraph", "frmGraphSetting"}));
    QVERIFY2(ui.boxes.isEmpty(), qPrintable(ui.texts().join('\n')));

    // After OK in the planner and in the survey window, the file holds what the list showed.
    const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, surveyId);
    QCOMPARE(stored.SheetList.UpperBound(), sheets + 2);
    QCOMPARE(stored.SheetList[1].Charts[1].OffsetX, 120.0);
    QCOMPARE(stored.SheetList[1].Charts[1].OffsetY, 76.0);
    QCOMPARE(stored.SheetList[1].Charts[1].Title, QStringLiteral("Typed"));
    QCOMPARE(stored.SheetList[1].Charts[1].TitleSize, 12.0);
    QCOMPARE(stored.SheetList[1].開始日時, typedStart);
    QCOMPARE(stored.SheetList[sheets + 1].Charts[1].Title, QStringLiteral("Typed"));
    QCOMPARE(stored.SheetList[sheets + 1].Charts[2].Title, QStringLiteral("New"));
}

// The keys typed into 線幅 (column 3) or 寸法 (column 6) of データライン, each "refused:" key refused with the bell
// as it is typed ("kept": the cell keeps its number); the cell then shows the whole number the file holds.
void PlannerRealPathQTest::aStyleNumberTypedInDataLineIsWhatTheFileHolds_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("2.7") << 3 << QStringList{"2", "refused:.", "7"} << "27";
    QTest::newRow("99999") << 3 << QStringList{"9999", "refused:9"} << "9999";
    QTest::newRow("32768") << 6 << QStringList{"3276", "refused:8"} << "3276";
    QTest::newRow("long-vowel mark") << 6 << QStringList{"refused:ー", "3"} << "3";
    QTest::newRow("minus") << 3 << QStringList{"refused:-－", "3"} << "3";
    QTest::newRow("1,5") << 6 << QStringList{"1", "refused:,", "5"} << "15";
    QTest::newRow("full width") << 3 << QStringList{"１２"} << "12";
    QTest::newRow("NP") << 3 << QStringList{"refused:NP"} << "kept";
    QTest::newRow("blank") << 6 << QStringList{"Delete"} << "0";
}

void PlannerRealPathQTest::aStyleNumberTypedInDataLineIsWhatTheFileHolds()
{
    QFETCH(int, col);
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    RecordingUi ui;
    ScriptedChildren script;
    int32_t surveyId = 0;
    int row = 0;
    QString before, after;
    scriptPlannerOfFirstSurvey(script, surveyId)
        .then([&](QDialog* child) {
            auto* planner = as<frmPlanGraph>(child);
            QVERIFY(planner);
            planner->show();
            QVERIFY(QTest::qWaitForWindowActive(planner));
            script.then([&](QDialog* dialogChild) {
                auto* dialog = as<frmGraphSetting>(dialogChild);
                QVERIFY(dialog);
                dialog->show();
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                script.then([&](QDialog* gridChild) {
                    auto* lines = as<frmDataLine>(gridChild);
                    QVERIFY(lines);
                    lines->show();
                    QApplication::setActiveWindow(lines);
                    QVERIFY(QTest::qWaitForWindowActive(lines));
                    FlexGrid* grid = lines->ui().gridDataLine;
                    row = 1;
                    while (row < grid->rows() && grid->rowHeight(row) <= 0) ++row;
                    QVERIFY(row < grid->rows());
                    before = grid->textMatrix(row, col);
                    grid->setFocus();
                    grid->setCurrent(row, col);
                    QTRY_VERIFY(grid->isEditing());
                    PlayKeys(lines, keys, ui);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    after = DrawnCellOf(grid, row, col).text.trimmed();
                    SaveTestPicture(lines, QStringLiteral("planner"),
                                    QStringLiteral("dataline-typed-") + QString::fromUtf8(QTest::currentDataTag()));
                    lines->ui().cmdOK->click();
                });
                dialog->ui().cmdDataLine_1->click();  // the styles per measurement
                dialog->ui().cmdOK->click();
            });
            planner->ui().cmdSetting->click();
            planner->ui().cmdOK->click();
        });
    main->ui().cmdMenu_1->click();
    QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frmPlanGraph", "frmGraphSetting", "frmDataLine"}));
    QVERIFY2(ui.boxes.isEmpty(), qPrintable(ui.texts().join('\n')));

    QCOMPARE(after, shown == QLatin1String("kept") ? before : shown);
    const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, surveyId);
    QVERIFY(stored.SheetList[1].MeasurementLines.HasEntry(row));
    const GraphLineRecord& line = stored.SheetList[1].MeasurementLines[row];
    QCOMPARE(QString::number(col == 3 ? line.Line.LineWidth : line.Mark.MarkSize), after);
}

QTEST_MAIN(PlannerRealPathQTest)
#include "PlannerRealPathQTest.moc"
