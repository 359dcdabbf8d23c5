// Readings near the largest Double through the program's own path: the main window on a copy of
// the samples, a new measurement typed or pasted into either entry window, OK in every window,
// the survey opened again and stored once more, and the data file read back after each save:
// every value is finite, and the file holds what the entry window shows.

#include "MainWindowWorld.h"

#include "EntryGridColumns.h"
#include "EntryTyping.h"
#include "FlexGrid.h"
#include "MeasurementWindows.h"
#include "StringSub01.h"
#include "frmMain.h"
#include "frm傾斜Experiment.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "frm歪Experiment.h"
#include "frm歪Input.h"
#include "frm歪List.h"
#include "ui_frmMain.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm傾斜List.h"
#include "ui_frm歪Input.h"
#include "ui_frm歪List.h"

#include "TestPictures.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

const QString Observer = QStringLiteral("桁あふれ");

// The grid's value columns in the order of the row fields below.
QList<int> valueColumns(int32_t kind)
{
    const EntryGridColumns& c = kind == InclinometerKind ? TiltColumns : StrainColumns;
    QList<int> columns;
    for (int col = c.reading1[0]; col <= c.lastCol(); ++col) columns << col;
    return columns;
}

// The stored fields shown in those columns.
QList<double> rowFields(int32_t kind, const DepthRow& r)
{
    if (kind == InclinometerKind)
        return {r.指示値X1, r.指示値Y1, r.指示値X2, r.指示値Y2, r.測定値X,    r.測定値Y,    r.初期値X,
                r.初期値Y,  r.変動量X,  r.変動量Y,  r.累計変動量X, r.累計変動量Y, r.累計変動量XY};
    return {r.指示値X1, r.指示値X2, r.測定値X, r.初期値X, r.変動量X, r.累計変動量X};
}

// Both missing, or both numbers equal to nine significant digits (a shown value has fewer).
bool sameValue(double a, double b)
{
    if (IsMissing(a) || IsMissing(b)) return IsMissing(a) && IsMissing(b);
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

// Every Double of every row of the measurement is finite, and each shown cell of rows 1 and 2
// is the stored value (blank for missing, the same number otherwise).
void compareWithFile(int32_t kind, const MeasurementRecord& m, const QList<QStringList>& shown)
{
    for (const DepthRow& r : m.Rows.Entries()) {
        QList<double> all = rowFields(kind, r);
        all << r.変動量XY << r.深度 << r.測定値Y << r.累計変動量Y;
        for (double v : all) QVERIFY2(std::isfinite(v), qPrintable(QString::number(v)));
    }
    for (int row = 1; row <= 2; ++row) {
        const QList<double> stored = rowFields(kind, m.Rows[row]);
        for (int k = 0; k < stored.size(); ++k) {
            const QString text = shown[row - 1][k];
            const QString where = QStringLiteral("row %1 field %2: shown '%3', stored %4")
                                      .arg(row).arg(k).arg(text.left(12)).arg(stored[k]);
            QVERIFY2(sameValue(stored[k], TextToValue(text)), qPrintable(where));
        }
    }
}

// The cells as a keyboard types them, every digit: a number box takes no exponent, so "1e308" is typed as 1 and
// 308 zeros and "-1.7e308" as -17 and 307 zeros. An empty field stays an empty cell.
QStringList typedDigits(const QString& cells)
{
    QStringList typed;
    for (const QString& field : cells.split(u' ')) {
        const qsizetype e = field.indexOf(u'e');
        if (e < 0) {
            typed << field;
            continue;
        }
        QString mantissa = field.left(e);
        const qsizetype point = mantissa.indexOf(u'.');
        const int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
        mantissa.remove(u'.');
        typed << mantissa + QString(field.mid(e + 1).toInt() - decimals, u'0');
    }
    return typed;
}

QList<QStringList> shownRows(int32_t kind, FlexGrid* grid)
{
    QList<QStringList> rows;
    for (int row = 1; row <= 2; ++row) {
        QStringList texts;
        for (int col : valueColumns(kind)) texts << grid->textMatrix(row, col);
        rows << texts;
    }
    return rows;
}

// The site list and survey window of a kind, opened from the main window on the first survey:
// `onSurvey` acts in the survey window, `onEntry` in the entry window it opens; both close OK.
template <class List, class Input>
void runSurvey(ScriptedChildren& script, frmMain* main, int menu, std::function<void(Input*)> onSurvey,
               std::function<void(MeasurementEntryWindow*)> onEntry)
{
    script
        .then(OpenFirstSurveyByOK<List>())
        .then([onSurvey](QDialog* child) {
            auto* window = as<Input>(child);
            QVERIFY(window);
            onSurvey(window);
            window->ui().cmdOK->click();
        })
        .then([onEntry](QDialog* child) {
            auto* entry = dynamic_cast<MeasurementEntryWindow*>(child);
            QVERIFY(entry);
            onEntry(entry);
        });
    (menu == 1 ? main->ui().cmdMenu_1 : main->ui().cmdMenu_2)->click();
    QCOMPARE(script.opened.size(), 3);
}

} // namespace

class HugeReadingsRealPathQTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowWorld> program;
    frmMain* main = nullptr;

    // Both sessions for one kind: a new measurement entered, then the survey opened and stored again.
    template <class List, class Input>
    void enterAndStoreTwice(int32_t kind, int menu, bool paste, const QString& cells, double measuredX1)
    {
        const QStringList heads = SurveyWorld::storedHeads(kind);
        QVERIFY(!heads.isEmpty());
        const int32_t id = heads[0].section(u':', 0, 0).toInt();
        auto findAdded = [&]() -> MeasurementRecord {
            const SurveyRecord stored = SurveyWorld::storedSurvey(kind, id);
            for (const MeasurementRecord& m : stored.MeasurementList.Entries())
                if (m.測定者 == Observer) return m;
            return {};
        };

        QList<QStringList> shownFirst;
        {
            ScriptedChildren script;
            RecordingUi ui;
            runSurvey<List, Input>(
                script, main, menu, [](Input* window) { window->ui().cmdNewExperiment->click(); },
                [&](MeasurementEntryWindow* entry) {
                    showEntry(entry);
                    entry->txt測定者->setText(Observer);
                    entry->grid()->setCurrent(1, 2);
                    if (paste) {
                        QGuiApplication::clipboard()->setText(cells);
                        QTest::keyClick(entry->grid(), Qt::Key_V, Qt::ControlModifier);
                    } else {
                        entry->mnuInputType[0]->trigger();
                        typeCells(entry, typedDigits(cells));
                    }
                    shownFirst = shownRows(kind, entry->grid());
                    SaveTestPicture(entry, QStringLiteral("entry"), QStringLiteral("huge-%1-%2").arg(kind).arg(paste));
                    entry->cmdOK->click();
                    QCOMPARE(entry->pbRetuen, 1);
                });
            QCOMPARE(ui.boxes.size(), 0);
        }
        const MeasurementRecord first = findAdded();
        QVERIFY(first.Rows.UpperBound() >= 2);
        compareWithFile(kind, first, shownFirst);
        QCOMPARE(first.Rows[1].測定値X, measuredX1);

        // Opened again: the load recomputes from the stored readings, the window shows that, and
        // the next save stores it.
        QList<QStringList> shownAgain;
        {
            ScriptedChildren script;
            RecordingUi ui;
            runSurvey<List, Input>(
                script, main, menu,
                [kind](Input* window) {
                    const char* name = kind == InclinometerKind ? "grid傾斜試験" : "grid歪試験";
                    FlexGrid* list = window->template findChild<FlexGrid*>(QString::fromUtf8(name));
                    list->setRow(list->rows() - 1);
                    window->ui().cmdEditExperiment->click();
                },
                [&](MeasurementEntryWindow* entry) {
                    QCOMPARE(entry->txt測定者->text(), Observer);
                    shownAgain = shownRows(kind, entry->grid());
                    entry->cmdCancel->click();
                });
        }
        const MeasurementRecord again = findAdded();
        compareWithFile(kind, again, shownAgain);
        QCOMPARE(again.Rows.UpperBound(), first.Rows.UpperBound());
        for (int row = 1; row <= first.Rows.UpperBound(); ++row) {
            const QList<double> before = rowFields(kind, first.Rows[row]);
            const QList<double> after = rowFields(kind, again.Rows[row]);
            for (int k = 0; k < before.size(); ++k)
                QVERIFY2(sameValue(after[k], before[k]), qPrintable(QStringLiteral("row %1 field %2").arg(row).arg(k)));
        }
    }

private slots:
    void init()
    {
        program = std::make_unique<MainWindowWorld>();
        QVERIFY(program->world.started);
        main = program->main.get();
    }
    void cleanup() { program.reset(); }

    void hugeReadingsStoreFiniteValuesThatTheWindowShows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<double>("measuredX1");
        // Inclinometer row 1: passes of opposite sign near the largest Double and a resultant of
        // 1e308 and 1e160; row 2: both first passes 1e160, no second pass.
        QTest::newRow("inclinometer typed") << int(InclinometerKind) << false << "1e308 1e160 -1e308  1e160 1e160" << 1e308;
        QTest::newRow("inclinometer pasted")
            << int(InclinometerKind) << true << "1e308\t1e160\t-1e308\t\r\n1e160\t1e160\t\t\r\n" << 1e308;
        // Strain: two rows whose cumulative change lies beyond the range of a Double.
        QTest::newRow("strain typed") << int(StrainGaugeKind) << false << "1e308 -1e308 1.7e308 -1.7e308" << 1e308;
        QTest::newRow("strain pasted") << int(StrainGaugeKind) << true << "1e308\t-1e308\r\n1.7e308\t-1.7e308\r\n"
                                       << 1e308;
    }
    void hugeReadingsStoreFiniteValuesThatTheWindowShows()
    {
        QFETCH(int, kind);
        QFETCH(bool, paste);
        QFETCH(QString, cells);
        QFETCH(double, measuredX1);
        if (kind == InclinometerKind)
            enterAndStoreTwice<frm傾斜List, frm傾斜Input>(kind, 1, paste, cells, measuredX1);
        else
            enterAndStoreTwice<frm歪List, frm歪Input>(kind, 2, paste, cells, measuredX1);
    }
};

QTEST_MAIN(HugeReadingsRealPathQTest)
#include "HugeReadingsRealPathQTest.moc"
