/*
 * Saves, loads, lists and deletes whole surveys through LoadSaveSurvey and its companions, and
 * compares the records in memory with the rows in the file. The make functions build one survey
 * with distinct values in its measurements, depth rows and graph lines, so that a swapped index
 * shows. The contents function strips what a load does not bring back before two surveys are
 * compared. Tests close all databases before hashing the file, and equal hashes then prove that a
 * refused or failed operation changed nothing. Lists count from 1, and a key of -1 means not yet
 * stored.
 */
#include "DamagedPage.h"
#include "DataFileFixture.h"
#include "InitializeKR.h"
#include "SurveyDataAccess.h"
#include "ValueMarkers.h"

using Runtime::DateSerial;

namespace {

// Derives the values from n so that rows differ: row 3 lies at depth 1.5. Fields not set here keep
// their defaults, such as a missing Y reading, which the tests check after loading.
DepthRow makeRow(int n, double reading) {
    DepthRow row = DefaultRecord<DepthRow>(InitDepthRow);
    row.№ = int16_t(n);
    row.深度 = 0.5 * n;
    row.指示値X1 = reading;
    row.指示値X2 = n == 2 ? NpValue : -reading;  // markers travel bit for bit
    row.累計変動量XY = DashValue;
    for (int k = 1; k <= 3; ++k) {
        row.Lines[k] = {int16_t(k), 1, 0x0000FF * k};
        row.Marks[k] = {QStringLiteral("◆"), int16_t(k + 1), 0x00FF00};
    }
    return row;
}

// The base keeps measurements apart: with base 20, row 3 reads 23, a value found in neither of the
// other two. With rows 0 the measurement has no depth rows.
MeasurementRecord makeMeasurement(double date, int rows, double base) {
    MeasurementRecord m = DefaultRecord<MeasurementRecord>(InitMeasurementRecord);
    m.測定日時 = date;
    m.測定者 = QStringLiteral("山田");
    m.孔内水位 = 3.25;
    m.初期値測定日時 = 1;
    m.Line = {2, 1, 0xFF0000};
    m.Mark = {QStringLiteral("△"), 3, 0xFF0000};
    for (int j = 1; j <= rows; ++j) m.Rows.Append(makeRow(j, base + j));
    return m;
}

GraphSheetRecord makeSheet(int measurements, int depthRows) {
    GraphSheetRecord sheet = DefaultRecord<GraphSheetRecord>(InitGraphSheetRecord);
    sheet.Title = QStringLiteral("累計変動図");
    sheet.開始日時 = DateSerial(2009, 1, 1);
    sheet.描画測定日 = QStringLiteral("0102");
    // The two charts differ in type and title, and the second title is empty, so the trip through
    // the file also covers empty text.
    for (int k = 1; k <= 2; ++k) {
        GraphChartRecord chart = DefaultRecord<GraphChartRecord>(InitGraphChartRecord);
        chart.GraphType = k == 1 ? 3 : 1;
        chart.Title = k == 1 ? QStringLiteral("累計") : QString();
        chart.AxisY = {-50, 50, 10, 2, 120, 0, 0};
        // Only series 2 is set; the others must come back with their defaults and not shift into
        // its place.
        chart.Series[2] = {true, 2, 0.3, 0xFF, QStringLiteral("●"), 1.5, 0xFF00};
        chart.Overwrite = true;
        chart.ScaleType = 4;
        sheet.Charts.Append(chart);
    }
    for (int l = 1; l <= measurements; ++l) {
        GraphLineRecord line = DefaultRecord<GraphLineRecord>(InitGraphLineRecord);
        line.Line.LineColor = 0x10 * l;
        sheet.MeasurementLines.Append(line);
    }
    // The grid must have its size before it is indexed below.
    sheet.DepthLines.Resize(depthRows);
    // Each line carries its own indices: component 2 at depth 3 gets the values 2, 3 and 0x300. If
    // saving or loading exchanged the two, the comparison would fail.
    for (int m = 1; m <= 3; ++m)
        for (int u = 1; u <= depthRows; ++u) sheet.DepthLines(m, u).Line = {int16_t(m), int16_t(u), 0x100 * u};
    return sheet;
}

// Three measurements of four rows and one sheet whose lines match them: three measurement lines
// and 3 × 4 depth lines. The four must agree with the rows of the first measurement, because a
// load sizes the depth lines by these.
SurveyRecord makeSurvey() {
    SurveyRecord survey;
    InitSurveyRecord(survey);
    survey.Head = {-1, QStringLiteral("赤谷地区"), QString(), 3};
    survey.Detail.調査場所 = QStringLiteral("新潟県");
    survey.Detail.雨量観測所№ = 70000;
    survey.Detail.測定表_用紙Size = 1;
    survey.MeasurementList.Append(makeMeasurement(DateSerial(2009, 3, 1), 4, 10));
    survey.MeasurementList.Append(makeMeasurement(DateSerial(2009, 4, 2), 4, 20));
    survey.MeasurementList.Append(makeMeasurement(DateSerial(2009, 5, 3), 4, 30));
    survey.SheetList.Append(makeSheet(3, 4));
    // -1 stands for changed; a successful save sets it to 0.
    survey.Modified = -1;
    return survey;
}

// What a load gives back: element 0 of every list, and the memory-only fields, hold nothing.
SurveyRecord contents(SurveyRecord survey) {
    // The parameter is a copy, so the caller's survey keeps its flag and its unused elements.
    survey.Modified = 0;
    survey.MeasurementList.Element0() = {};
    for (auto& m : survey.MeasurementList.Entries()) {
        m.Rows.Element0() = {};
        for (auto& row : m.Rows.Entries()) row.Lines[0] = {}, row.Marks[0] = {};
    }
    survey.SheetList.Element0() = {};
    for (auto& sheet : survey.SheetList.Entries()) {
        sheet.Charts.Element0() = {};
        for (auto& chart : sheet.Charts.Entries()) chart.Series[0] = {};
        sheet.MeasurementLines.Element0() = {};
        // The grid has an unused border on both sides: depth 0 of every component here, component
        // 0 of every depth in the next loop.
        for (int m = 0; m <= 3; ++m) sheet.DepthLines(m, 0) = {};
        for (int u = 0; u <= sheet.DepthLines.DepthUpperBound(); ++u) sheet.DepthLines(0, u) = {};
    }
    return survey;
}

class SurveyDataTest : public DataFileFixture {
protected:
    void SetUp() override {
        DataFileFixture::SetUp();
        path = useTemplate();
    }
    // Saves a new survey of the kind and answers its key.
    int32_t saveNew(SurveyRecord& survey, int32_t kind = InclinometerKind) {
        int32_t id = -1;
        // A save answers false even when it succeeds; only loading a stored survey answers true.
        // Success has to be read from the key and from the absence of a message.
        EXPECT_FALSE(LoadSaveSurvey(kind, SaveSurveyOp, id, survey));
        return id;
    }
    SurveyRecord load(int32_t id, int32_t kind = InclinometerKind) {
        SurveyRecord survey;
        EXPECT_TRUE(LoadSaveSurvey(kind, LoadSurveyOp, id, survey));
        return survey;
    }
    QString path;
};

// Saving an existing survey keeps its own key but deletes and inserts its measurements and sheets,
// so these get new keys. Nothing may hold on to a measurement or sheet key across a save.
TEST_F(SurveyDataTest, SaveLoadAndSaveAgainKeepTheContentsWithNewChildKeys) {
    SurveyRecord survey = makeSurvey();
    const int32_t id = saveNew(survey);
    ASSERT_GT(id, 0);
    EXPECT_EQ(survey.Head.観測ID, id);
    EXPECT_EQ(survey.Modified, 0);
    // The key the file gives to a measurement is also written into its depth rows in memory.
    EXPECT_EQ(survey.MeasurementList[2].Rows[3].測定ID, survey.MeasurementList[2].測定ID);

    SurveyRecord loaded = load(id);
    EXPECT_EQ(contents(loaded), contents(survey));
    EXPECT_EQ(loaded.MeasurementList[1].Rows[1].指示値Y1, MissingValue);
    // Compared by bits, because a marker that was rounded or converted would no longer be
    // recognised.
    EXPECT_TRUE(SameBits(loaded.MeasurementList[1].Rows[2].指示値X2, NpValue));
    EXPECT_TRUE(loaded.Head.測点名.isEmpty());

    int32_t again = id;
    // Set to changed again, as an edit would leave it, before the second save.
    loaded.Modified = -1;
    LoadSaveSurvey(InclinometerKind, SaveSurveyOp, again, loaded);
    EXPECT_EQ(again, id);
    EXPECT_EQ(loaded.Detail.観測ID, id);
    for (int i = 1; i <= 3; ++i) EXPECT_NE(loaded.MeasurementList[i].測定ID, survey.MeasurementList[i].測定ID);
    EXPECT_NE(loaded.SheetList[1].SheetID, survey.SheetList[1].SheetID);
    EXPECT_EQ(contents(load(id)), contents(loaded));

    // The rows of the replaced measurements and sheets are gone with them.
    EXPECT_EQ(count(QStringLiteral("孔内傾斜計測定")), 3);
    EXPECT_EQ(count(QStringLiteral("孔内傾斜計深度")), 12);
    EXPECT_EQ(count(QStringLiteral("孔内傾斜計詳細")), 1);
    EXPECT_EQ(count(QStringLiteral("GraphChart")), 2);
    // Three measurement lines and three components of four depths make 15. Rows left from the
    // first save would double it.
    EXPECT_EQ(count(QStringLiteral("GraphLine")), 3 + 3 * 4);
}

// The measurements are appended with April before March and must come back sorted by date. The
// March one has no depth rows and must still be loaded, not dropped for want of children.
TEST_F(SurveyDataTest, LoadsMeasurementsInDateOrder) {
    SurveyRecord survey;
    InitSurveyRecord(survey);
    survey.MeasurementList.Append(makeMeasurement(DateSerial(2009, 4, 2), 2, 20));
    survey.MeasurementList.Append(makeMeasurement(DateSerial(2009, 3, 1), 0, 10));
    const SurveyRecord loaded = load(saveNew(survey));
    ASSERT_EQ(loaded.MeasurementList.UpperBound(), 2);
    EXPECT_EQ(loaded.MeasurementList[1].測定日時, DateSerial(2009, 3, 1));
    EXPECT_EQ(loaded.MeasurementList[1].Rows.UpperBound(), 0);
    EXPECT_EQ(loaded.MeasurementList[2].Rows.UpperBound(), 2);
}

// DataType 0 holds the measurement lines and 1 to 3 the components of the depth lines. The stored
// lines are changed behind the program's back to show which part of the data decides the size on
// loading.
TEST_F(SurveyDataTest, DepthLinesFollowTheRowsOfTheFirstMeasurement) {
    SurveyRecord survey = makeSurvey();
    int32_t id = saveNew(survey);
    const int32_t sheetId = survey.SheetList[1].SheetID;
    const QString ofSheet = QStringLiteral("SheetID = %1 AND DataType = ").arg(sheetId);
    // Two stored lines beyond the four depth rows, and measurement line 2 gone.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO GraphLine (SheetID, DataType, DataNo, LineColor) VALUES (%1, 1, 5, 7), (%1, 1, 6, 7)").arg(sheetId)));
    // Leaves a gap in the numbering of the measurement lines, between DataNo 1 and 3.
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM GraphLine WHERE ") + ofSheet + QStringLiteral("0 AND DataNo = 2")));

    SurveyRecord loaded = load(id);
    const GraphSheetRecord& sheet = loaded.SheetList[1];
    // The first measurement has four rows, so the lines stored for depths 5 and 6 are not loaded.
    EXPECT_EQ(sheet.DepthLines.DepthUpperBound(), 4);
    EXPECT_EQ(sheet.DepthLines(1, 4), survey.SheetList[1].DepthLines(1, 4));
    // The list closes the gap instead of keeping an empty place, so a line's index can differ from
    // its stored number.
    ASSERT_EQ(sheet.MeasurementLines.UpperBound(), 2);
    EXPECT_EQ(sheet.MeasurementLines[2].Line.LineColor, 0x30);  // stored as DataNo 3

    LoadSaveSurvey(InclinometerKind, SaveSurveyOp, id, loaded);
    const QString ofNewSheet = QStringLiteral("SheetID = %1 AND DataType = ").arg(loaded.SheetList[1].SheetID);
    // Saving writes the four loaded lines under a new sheet key, and the two surplus ones do not
    // come along.
    EXPECT_EQ(count(QStringLiteral("GraphLine"), ofNewSheet + QStringLiteral("1")), 4);

    // Without component 1 no depth line is read, although components 2 and 3 are stored.
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM GraphLine WHERE ") + ofNewSheet + QStringLiteral("1")));
    const SurveyRecord withoutX = load(id);
    // The grid still gets its size from the depth rows, but its lines stay at their initial
    // values.
    EXPECT_EQ(withoutX.SheetList[1].DepthLines.DepthUpperBound(), 4);
    EXPECT_EQ(withoutX.SheetList[1].DepthLines(3, 2), GraphLineRecord{});
}

TEST_F(SurveyDataTest, ANewSurveyLoadsItsDefaultsAndStoresHeadAndDetailOnly) {
    SurveyRecord survey = makeSurvey();
    int32_t id = -1;
    // With the key -1 there is nothing to read: the call fills the survey with defaults for the
    // kind, discards what it held, and answers false.
    EXPECT_FALSE(LoadSaveSurvey(StrainGaugeKind, LoadSurveyOp, id, survey));
    EXPECT_EQ(survey.Kind, StrainGaugeKind);
    EXPECT_EQ(survey.Head.観測ID, -1);
    EXPECT_EQ(survey.MeasurementList.UpperBound(), 0);
    EXPECT_EQ(survey.SheetList.UpperBound(), 0);
    LoadSaveSurvey(StrainGaugeKind, SaveSurveyOp, id, survey);
    EXPECT_GT(id, 0);
    EXPECT_EQ(count(QStringLiteral("歪み計Head")), 1);
    EXPECT_EQ(count(QStringLiteral("歪み計詳細")), 1);
    EXPECT_EQ(count(QStringLiteral("歪み計測定")), 0);
    EXPECT_EQ(count(QStringLiteral("GraphSheet")), 0);
}

// The trigger stops the save at the charts, when the old rows have been deleted and new
// measurements written. Everything has to be one transaction, and the new keys may reach the
// survey in memory only after it has succeeded.
TEST_F(SurveyDataTest, ASaveThatFailsHalfwayLeavesFileAndSurveyAsTheyWere) {
    SurveyRecord survey = makeSurvey();
    const int32_t id = saveNew(survey);
    // Charts are written after the measurements and their depth rows.
    ASSERT_TRUE(execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON GraphChart BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const QByteArray before = fileHash(path);

    survey.MeasurementList[1].測定者 = QStringLiteral("佐藤");
    survey.Modified = -1;
    // Taken after the edit, since the edit itself must survive the failure.
    const SurveyRecord edited = survey;
    int32_t sameId = id;
    EXPECT_FALSE(LoadSaveSurvey(InclinometerKind, SaveSurveyOp, sameId, survey));
    // A trigger's refusal is the engine's own: told by its code (a constraint of a trigger).
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("データを保存できませんでした。\n") + path +
                                      QStringLiteral("\nデータベースが変更を受け付けませんでした。(エラー番号 1811)")});
    EXPECT_EQ(survey, edited);  // keys and modified flag included
    EXPECT_EQ(sameId, id);

    // The same failure for a survey without a key: no head may remain in the file, and the key
    // must stay -1.
    SurveyRecord copy = survey;
    int32_t newId = -1;
    EXPECT_FALSE(SaveSurvey(InclinometerKind, newId, copy));
    EXPECT_EQ(newId, -1);
    CloseAllDatabases();
    EXPECT_EQ(fileHash(path), before);
}

// Both kinds keep their sheets in the same GraphSheet table, so a deletion has to look at the kind
// as well as the key. The equal keys asserted below make this test strict: a deletion by key alone
// would take the strain gauge sheet too.
TEST_F(SurveyDataTest, DeleteAsksAndRemovesEveryRowOfTheSurveyOnly) {
    SurveyRecord strain = makeSurvey();
    const int32_t strainId = saveNew(strain, StrainGaugeKind);
    SurveyRecord survey = makeSurvey();
    int32_t id = saveNew(survey);
    ASSERT_EQ(id, strainId);  // each kind numbers its own surveys

    const QByteArray before = fileHash(path);
    ui.answers = {vbNo};
    EXPECT_FALSE(LoadSaveSurvey(InclinometerKind, DeleteSurveyOp, id, survey));
    // Even after the answer No the caller's key and the survey's key are -1, although the rows are
    // still in the file.
    EXPECT_EQ(id, -1);
    EXPECT_EQ(survey.Head.観測ID, -1);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, QStringLiteral("データを削除しますか。"));
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("削除最終確認"));
    CloseAllDatabases();
    EXPECT_EQ(fileHash(path), before);

    // The refused deletion reset the key, so it must be set again before the second try.
    id = strainId;
    ui.answers = {vbYes};
    LoadSaveSurvey(InclinometerKind, DeleteSurveyOp, id, survey);
    EXPECT_EQ(ui.beeps, 1);
    for (const char* table : {"孔内傾斜計Head", "孔内傾斜計詳細", "孔内傾斜計測定", "孔内傾斜計深度"})
        EXPECT_EQ(count(QString::fromUtf8(table)), 0) << table;
    EXPECT_EQ(count(QStringLiteral("GraphSheet")), 1);
    EXPECT_EQ(count(QStringLiteral("GraphChart")), 2);
    EXPECT_EQ(contents(load(strainId, StrainGaugeKind)), contents(strain));
}

// The answer is the number of heads, and the entries start at 1 in ascending key order. Another
// kind's list stays empty, because each kind has its own head table.
TEST_F(SurveyDataTest, ListsTheHeadsOfAKindByKey) {
    EntryList<SurveyHead> heads;
    EXPECT_EQ(ListSurveyHeads(InclinometerKind, heads, 0), 0);
    EXPECT_EQ(heads.UpperBound(), 0);
    SurveyRecord first = makeSurvey(), second = makeSurvey();
    second.Head.調査名称 = QStringLiteral("第二");
    const int32_t a = saveNew(first), b = saveNew(second);
    ASSERT_EQ(ListSurveyHeads(InclinometerKind, heads, 0), 2);
    EXPECT_EQ(heads[1], first.Head);
    EXPECT_EQ(heads[2].観測ID, b);
    EXPECT_LT(a, b);
    EXPECT_EQ(ListSurveyHeads(StrainGaugeKind, heads, 0), 0);
}

TEST_F(SurveyDataTest, OtherOperationsAndKindsChangeNoRow) {
    SurveyRecord survey = makeSurvey();
    const int32_t key = saveNew(survey);
    const QByteArray before = fileHash(path);

    int32_t id = key;
    // Operation 2 shows two messages and resets both keys to -1, as a deletion does, but touches
    // no row.
    EXPECT_FALSE(LoadSaveSurvey(InclinometerKind, 2, id, survey));
    EXPECT_EQ(ui.texts(), (QStringList{QStringLiteral("エラー(TableOpen)"), QStringLiteral("エラー(db動作.db追加)")}));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(survey.Head.観測ID, -1);

    // Restores what the previous call reset, and gives id a different value so the next check can
    // see where the key comes from.
    survey.Head.観測ID = key;
    survey.Modified = -1;
    id = 99;
    ui.boxes.clear();
    // Operation 4 shows no message and only copies the survey's key into id, 99 becoming the
    // stored key. The changed flag stays, since nothing was saved.
    EXPECT_FALSE(LoadSaveSurvey(InclinometerKind, 4, id, survey));
    EXPECT_EQ(id, key);
    EXPECT_EQ(survey.Modified, -1);
    EXPECT_TRUE(ui.boxes.isEmpty());

    // An unknown kind names no tables: nothing is read, written or deleted.
    const SurveyRecord kept = survey;
    for (int32_t op : {LoadSurveyOp, SaveSurveyOp, DeleteSurveyOp}) {
        ui.boxes.clear();
        ui.answers = {vbYes};
        id = key;
        EXPECT_FALSE(LoadSaveSurvey(3, op, id, survey)) << op;
        // One message for each operation. For the deletion this also shows that the question is
        // not asked, as its text would appear in the list.
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("エラー(TableOpen)")}) << op;
        EXPECT_EQ(id, key) << op;
    }
    // The call sets the kind even when it is unknown, so it is put back before the comparison; all
    // other fields must be unchanged.
    survey.Kind = kept.Kind;
    EXPECT_EQ(survey, kept);
    CloseAllDatabases();
    EXPECT_EQ(fileHash(path), before);
}

TEST_F(SurveyDataTest, WithoutAFileNothingIsReadOrWritten) {
    SurveyRecord survey = makeSurvey();
    // Set beforehand because the call sets it even when the file cannot be opened; otherwise the
    // comparison below could differ in this field alone.
    survey.Kind = InclinometerKind;
    const SurveyRecord before = survey;
    CurrentDataFilePath = dir.filePath(QStringLiteral("missing.DKR"));
    int32_t id = 5;
    EXPECT_FALSE(LoadSaveSurvey(InclinometerKind, LoadSurveyOp, id, survey));
    EXPECT_EQ(survey, before);
    EXPECT_EQ(id, 5);
    EntryList<SurveyHead> heads;
    EXPECT_EQ(ListSurveyHeads(InclinometerKind, heads, 0), 0);
    // Neither the load nor the listing may create an empty file at the missing path.
    EXPECT_FALSE(QFile::exists(CurrentDataFilePath));
}

}  // namespace

TEST_F(SurveyDataTest, ALoadThatCannotReadEveryRowFailsAndChangesNothing) {
    // Two measurements of one depth row each: all depth rows lie on the table's one page.
    SurveyRecord stored = makeSurvey();
    // Cut down to two measurements and no sheets, so that the depth rows are the only part the
    // damage reaches.
    stored.MeasurementList.Resize(2);
    for (auto& m : stored.MeasurementList.Entries()) m.Rows.Resize(1);
    stored.SheetList.Resize(0);
    const int32_t id = saveNew(stored);
    CloseAllDatabases();
    // Proves that the file was readable before the damage, so the later failure can only come from
    // it.
    ASSERT_TRUE(load(id).MeasurementList[2].Rows.UpperBound() == 1);
    // The connection is closed before the page is damaged, so the next load cannot be served from
    // pages already in memory.
    CloseAllDatabases();
    ASSERT_TRUE(DamageFirstPageOf(path, DefaultDatabasePwd, QStringLiteral("孔内傾斜計深度")));
    const QByteArray before = fileHash(path);
    ui.boxes.clear();

    SurveyRecord inMemory = makeSurvey();
    inMemory.Kind = InclinometerKind;  // every operation sets the kind first
    inMemory.Head.調査名称 = QStringLiteral("開いていた観測");
    // Holds the open survey with its unsaved name. A load that filled the survey while reading
    // would have replaced part of it before reaching the damaged page.
    const SurveyRecord kept = inMemory;
    int32_t askedId = id;
    EXPECT_FALSE(LoadSaveSurvey(InclinometerKind, LoadSurveyOp, askedId, inMemory));
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, QStringLiteral("データを読み込めませんでした。\n") + path +
                                    QStringLiteral("\nファイルが壊れています。"));
    EXPECT_EQ(ui.boxes[0].style, vbCritical);
    EXPECT_EQ(ui.boxes[0].title, ApplicationTitle);
    EXPECT_EQ(inMemory, kept);
    CloseAllDatabases();
    EXPECT_EQ(fileHash(path), before);

    // The list of heads lies on other pages and still reads.
    EntryList<SurveyHead> heads;
    EXPECT_EQ(ListSurveyHeads(InclinometerKind, heads), 1);
}

TEST_F(SurveyDataTest, SelectionStringsAreStoredWholeAtAnyLength) {
    // As long as the selection of measurements 2 to 400 of a 400-measurement survey.
    QString measurements;
    // Appends two digits a turn, 02, 03 and so on, with 00 after 99. The length reaches 1234, and
    // the cut below brings it to the odd 1233.
    for (int n = 2; measurements.size() < 1233; ++n) measurements += QString::number(n % 100).rightJustified(2, '0');
    measurements.truncate(1233);
    const QString depths = QString(3000, QLatin1Char('1'));
    const QString files[] = {QStringLiteral("template"), QStringLiteral("a file made with 1,024-character columns")};
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // The second pass uses a file whose columns were declared with 1,024 characters. Both
        // strings are longer, so a save that cut to the declared width would lose their ends. The
        // first pass uses the template that SetUp put in place.
        if (file != files[0]) {
            copyMasterTemplate();
            path = useCopy(QStringLiteral(KES_FIXTURE_FOLDER "/Measure104.DKR"), QStringLiteral("Made104.DKR"));
            ASSERT_TRUE(CheckDataFile(DateSerial(2005, 1, 10), DateSerial(2005, 3, 1)));
        }
        SurveyRecord survey = makeSurvey();
        survey.SheetList[1].描画測定日 = measurements;
        survey.SheetList[1].描画深度 = depths;
        const int32_t id = saveNew(survey);
        // Closed so that the strings come back through a new connection.
        CloseAllDatabases();
        const SurveyRecord loaded = load(id);
        EXPECT_EQ(loaded.SheetList[1].描画測定日, measurements);
        EXPECT_EQ(loaded.SheetList[1].描画深度, depths);
    }
}
