// The observation data file MeasureKR.DB0 and its earlier versions.

#include "MeasureTemplate.h"

#include "TemplateFile.h"
#include "TemplateKinds.h"
#include "ValueMarkers.h"

#include <QFile>

using kdb::ColumnType;

namespace {

// A column and the version whose upgrade step added it (100: in every file).
struct VersionedColumn {
    kdb::ColumnDef def;
    int since = 100;
};

// A table has a version of its own besides those of its columns: MeasureTables() tests the table
// first and looks at the columns only when the table is in the file.
struct VersionedTable {
    QString name;
    std::vector<VersionedColumn> columns;
    int since = 100;
};

// The version comes before the size here, while text() takes them the other way round; mixing them
// up still compiles, as both are int.
VersionedColumn col(const QString& name, ColumnType type, int since = 100, int size = 0) {
    return {kdb::ColumnDef{name, type, size, false}, since};
}
// The true in the fourth place is what sets a key apart from an ordinary Long column. Keys are
// fixed at version 100, so no file lacks them.
VersionedColumn key(const QString& name) { return {kdb::ColumnDef{name, ColumnType::Long, 0, true}, 100}; }
VersionedColumn text(const QString& name, int size = 255, int since = 100) { return col(name, ColumnType::Text, since, size); }

// Appends the six line and mark columns with the suffix at the end of the name: "1" gives
// LineType1 to MarkColor1, an empty suffix the plain names. The types differ from those of
// addSeries() (LineWidth is Integer here, Double there), so the two can't share one list.
void addStyle(std::vector<VersionedColumn>& columns, const QString& suffix, int since) {
    columns.push_back(col(QStringLiteral("LineType") + suffix, ColumnType::Integer, since));
    columns.push_back(col(QStringLiteral("LineWidth") + suffix, ColumnType::Integer, since));
    columns.push_back(col(QStringLiteral("LineColor") + suffix, ColumnType::Long, since));
    columns.push_back(text(QStringLiteral("MarkChar") + suffix, 5, since));
    columns.push_back(col(QStringLiteral("MarkSize") + suffix, ColumnType::Integer, since));
    columns.push_back(col(QStringLiteral("MarkColor") + suffix, ColumnType::Long, since));
}

// Builds the four tables of one kind of instrument. MeasureTables() calls it once for each of the
// two prefixes, so a column added here appears in both sets. The tables hang together by ID: 詳細
// and 測定 carry the 観測ID of Head, and 深度 carries the 測定ID of 測定.
std::vector<VersionedTable> kindTables(const QString& prefix) {
    std::vector<VersionedTable> tables;
    tables.push_back({prefix + QStringLiteral("Head"),
                      {key(QStringLiteral("観測ID")), text(QStringLiteral("調査名称")), text(QStringLiteral("測点名")),
                       col(QStringLiteral("ViewNo"), ColumnType::Integer)}});

    // 観測ID is a plain Long here, not a key; CreateMeasureIndexes() gives it an index for the
    // lookup.
    VersionedTable detail{prefix + QStringLiteral("詳細"), {col(QStringLiteral("観測ID"), ColumnType::Long), text(QStringLiteral("調査場所"))}};
    for (const char* name : {"地盤標高", "孔口標高", "孔口高さ", "削孔深度"})
        detail.columns.push_back(col(QString::fromUtf8(name), ColumnType::Double));
    detail.columns.push_back(col(QStringLiteral("雨量観測所№"), ColumnType::Long));
    detail.columns.push_back(text(QStringLiteral("担当者")));
    detail.columns.push_back(col(QStringLiteral("測定開始日"), ColumnType::Date));
    detail.columns.push_back(col(QStringLiteral("測定終了日"), ColumnType::Date));
    detail.columns.push_back(col(QStringLiteral("変動量最大値"), ColumnType::Double));
    detail.columns.push_back(text(QStringLiteral("備考")));
    // These four columns came with version 103; a file of version 102 ends this table at 備考.
    detail.columns.push_back(col(QStringLiteral("測定表_用紙Size"), ColumnType::Long, 103));
    detail.columns.push_back(col(QStringLiteral("測定表_方向図描画Fiag"), ColumnType::YesNo, 103));
    detail.columns.push_back(col(QStringLiteral("測定表_LineN"), ColumnType::Double, 103));
    detail.columns.push_back(col(QStringLiteral("測定表_FontSize"), ColumnType::Double, 103));
    tables.push_back(detail);

    // 初期値測定日時 stands in the middle of the list but is left out below version 102, so the position
    // of 備考 depends on the version. Address the columns by name, not by number.
    VersionedTable measurement{prefix + QStringLiteral("測定"),
                               {key(QStringLiteral("測定ID")), col(QStringLiteral("観測ID"), ColumnType::Long),
                                col(QStringLiteral("測定日時"), ColumnType::Date), text(QStringLiteral("測定者")),
                                col(QStringLiteral("変動量"), ColumnType::Double), text(QStringLiteral("天候")),
                                col(QStringLiteral("孔内水位"), ColumnType::Double),
                                col(QStringLiteral("初期値測定日時"), ColumnType::Date, 102), text(QStringLiteral("備考"))}};
    // One style for the whole measurement, hence no suffix on the names.
    addStyle(measurement.columns, QString(), 105);
    tables.push_back(measurement);

    VersionedTable depth{prefix + QStringLiteral("深度"),
                         {col(QStringLiteral("測定ID"), ColumnType::Long), col(QStringLiteral("№"), ColumnType::Integer)}};
    for (const char* name : {"深度", "指示値X1", "指示値Y1", "指示値X2", "指示値Y2", "測定値X", "測定値Y", "変動量X", "変動量Y",
                             "変動量XY", "初期値X", "初期値Y", "累計変動量X", "累計変動量Y", "累計変動量XY"})
        depth.columns.push_back(col(QString::fromUtf8(name), ColumnType::Double));
    // Three styles for each depth row, 18 columns in all: the table has 17 columns at version 104
    // and 35 from 105 on.
    for (const char* suffix : {"1", "2", "3"}) addStyle(depth.columns, QString::fromUtf8(suffix), 105);
    tables.push_back(depth);
    return tables;
}

// The prefix brings its own underscore: "AxisY_" gives AxisY_Min to AxisY_Len.
void addAxis(std::vector<VersionedColumn>& columns, const QString& prefix) {
    columns.push_back(col(prefix + QStringLiteral("Min"), ColumnType::Double));
    columns.push_back(col(prefix + QStringLiteral("Max"), ColumnType::Double));
    columns.push_back(col(prefix + QStringLiteral("Step"), ColumnType::Double));
    columns.push_back(col(prefix + QStringLiteral("Grid"), ColumnType::Long));
    columns.push_back(col(prefix + QStringLiteral("Len"), ColumnType::Double));
}

// Appends the seven columns of one chart series, the prefix in front: "Data1_" gives Data1_Flag to
// Data1_MarkColor.
void addSeries(std::vector<VersionedColumn>& columns, const QString& prefix) {
    columns.push_back(col(prefix + QStringLiteral("Flag"), ColumnType::YesNo));
    columns.push_back(col(prefix + QStringLiteral("LineType"), ColumnType::Long));
    columns.push_back(col(prefix + QStringLiteral("LineWidth"), ColumnType::Double));
    columns.push_back(col(prefix + QStringLiteral("LineColor"), ColumnType::Long));
    columns.push_back(text(prefix + QStringLiteral("Mark")));
    columns.push_back(col(prefix + QStringLiteral("MarkSize"), ColumnType::Double));
    columns.push_back(col(prefix + QStringLiteral("MarkColor"), ColumnType::Long));
}

// Builds the sheet, chart and line tables, which serve both kinds of instrument; 観測Type and 観測ID
// of a sheet together point to its survey. The flag changes only the type of the two selection
// columns.
std::vector<VersionedTable> graphTables(bool longSelections) {
    // two characters per chosen measurement or depth row: never cut. Files made before kept
    // them in 1,024-character text columns.
    const auto selection = [longSelections](const QString& name) {
        // At two characters for a code, 1,024 characters hold 512 codes.
        return longSelections ? col(name, ColumnType::Memo) : text(name, 1024);
    };
    std::vector<VersionedTable> tables;
    tables.push_back({QStringLiteral("GraphSheet"),
                      {key(QStringLiteral("SheetID")), col(QStringLiteral("観測Type"), ColumnType::Long),
                       col(QStringLiteral("観測ID"), ColumnType::Long), text(QStringLiteral("Title")),
                       col(QStringLiteral("SheetType"), ColumnType::Long), col(QStringLiteral("開始日時"), ColumnType::Date),
                       col(QStringLiteral("終了日時"), ColumnType::Date),
                       selection(QStringLiteral("描画測定日")), selection(QStringLiteral("描画深度"))}});

    VersionedTable chart{QStringLiteral("GraphChart"),
                         {col(QStringLiteral("SheetID"), ColumnType::Long), text(QStringLiteral("Title")),
                          col(QStringLiteral("TitleSize"), ColumnType::Double, 101),
                          col(QStringLiteral("GraphType"), ColumnType::Long), col(QStringLiteral("OffsetX"), ColumnType::Double),
                          col(QStringLiteral("OffsetY"), ColumnType::Double), col(QStringLiteral("SizeX"), ColumnType::Double),
                          col(QStringLiteral("SizeY"), ColumnType::Double), col(QStringLiteral("FrameFlag"), ColumnType::YesNo),
                          col(QStringLiteral("TitleFlag"), ColumnType::YesNo), col(QStringLiteral("DateType"), ColumnType::Integer)}};
    addAxis(chart.columns, QStringLiteral("AxisY_"));
    addAxis(chart.columns, QStringLiteral("AxisX_"));
    // The series are numbered from 1, so the names run from Data1_ to Data3_.
    for (int k = 1; k <= 3; ++k) addSeries(chart.columns, QStringLiteral("Data%1_").arg(k));
    chart.columns.push_back(col(QStringLiteral("累積雨量軸"), ColumnType::Long));
    chart.columns.push_back(col(QStringLiteral("逓減係数"), ColumnType::Double));
    chart.columns.push_back(col(QStringLiteral("影響日数"), ColumnType::Integer));
    chart.columns.push_back(col(QStringLiteral("ZeroLine"), ColumnType::YesNo));
    chart.columns.push_back(col(QStringLiteral("Overwrite"), ColumnType::YesNo, 101));
    chart.columns.push_back(col(QStringLiteral("ScaleType"), ColumnType::Long, 104));
    tables.push_back(chart);

    // The three columns listed here have the default version 100; it is the table's own 106 that
    // keeps them out of older files.
    VersionedTable line{QStringLiteral("GraphLine"),
                        {col(QStringLiteral("SheetID"), ColumnType::Long), col(QStringLiteral("DataType"), ColumnType::Integer),
                         col(QStringLiteral("DataNo"), ColumnType::Integer)},
                        106};
    addStyle(line.columns, QString(), 106);
    tables.push_back(line);
    return tables;
}

bool hasTable(const std::vector<kdb::TableDef>& tables, const QString& name) {
    for (const auto& t : tables)
        if (t.name == name) return true;
    return false;
}

}  // namespace

// Lists the tables of both instruments and the graph tables, then drops every table and column
// that is newer than the version. Version 104 gives ten tables, with ScaleType in GraphChart but
// without line styles; 106 adds GraphLine and makes eleven. The order of the columns is that of
// the lists above, whatever the version.
std::vector<kdb::TableDef> MeasureTables(int version, bool longSelections) {
    std::vector<VersionedTable> all = kindTables(QStringLiteral("孔内傾斜計"));
    for (auto& t : kindTables(QStringLiteral("歪み計"))) all.push_back(std::move(t));
    for (auto& t : graphTables(longSelections)) all.push_back(std::move(t));
    // A version below 100 gets the tables of version 100, because nothing in the lists is marked
    // older; without this, version 99 would have no tables at all.
    const int effective = version < 100 ? 100 : version;
    std::vector<kdb::TableDef> tables;
    for (const auto& table : all) {
        if (table.since > effective) continue;
        kdb::TableDef def{table.name, {}};
        for (const auto& c : table.columns)
            if (c.since <= effective) def.columns.push_back(c.def);
        tables.push_back(std::move(def));
    }
    return tables;
}

// Creates the indexes one by one and stops at the first that fails. The table list is built with
// the default selection type, which doesn't matter here because only the table names are looked
// at.
bool CreateMeasureIndexes(kdb::Connection& connection, int version) {
    const auto tables = MeasureTables(version);
    const std::pair<const char*, const char*> indexes[] = {
        {"孔内傾斜計詳細", "観測ID"}, {"孔内傾斜計測定", "観測ID"}, {"孔内傾斜計深度", "測定ID"},
        {"歪み計詳細", "観測ID"},     {"歪み計測定", "観測ID"},     {"歪み計深度", "測定ID"},
        {"GraphSheet", "観測ID"},     {"GraphChart", "SheetID"},    {"GraphLine", "SheetID"},
    };
    for (const auto& [table, column] : indexes) {
        const QString name = QString::fromUtf8(table);
        // GraphLine is the one table of the list that can be absent: nine indexes are made at
        // version 106 and eight below it.
        if (!hasTable(tables, name)) continue;
        // The index is named after its table and column, as in GraphChart_SheetID. The arg() call
        // with three strings fills all places in one pass, so a name is not searched for place
        // markers itself.
        const QString sql = QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                .arg(kdb::QuoteIdentifier(name + QStringLiteral("_") + QString::fromUtf8(column)),
                                     kdb::QuoteIdentifier(name), kdb::QuoteIdentifier(QString::fromUtf8(column)));
        if (!connection.Execute(sql)) return false;
    }
    return true;
}

bool WriteMeasureFile(const QString& path, int version, const QString& dataBaseType, QString* error,
                      const std::function<bool(kdb::Connection&)>& fill, bool longSelections) {
    // The Information row gets the version as passed, so a file of version 99 says 99 although its
    // tables are those of 100. The indexes come before the sample rows, and an empty fill counts
    // as success. The callback refers to version and fill by reference and must not be kept beyond
    // this call.
    return CreateKeyedFile(path, MeasureTables(version, longSelections), {dataBaseType, version, MissingValue, MissingValue}, error,
                           [&](kdb::Connection& c) { return CreateMeasureIndexes(c, version) && (!fill || fill(c)); });
}

bool WriteMeasureTemplate(const QString& folder, QString* error) {
    return WriteMeasureFile(folder + QStringLiteral("/MeasureKR.DB0"), MeasureTemplateVersion,
                            QStringLiteral("KestruneDataFile"), error);
}

// Writes one file for each listed version, replacing an earlier one, and stops at the first
// failure. The number is padded to three digits, so 99 gives Measure099.DKR. Version 107 has the
// same tables as 106, since no column or table is marked later; only the recorded version differs.
bool WriteMeasureFixtures(const QString& folder, QString* error) {
    for (int version : {99, 100, 104, 107}) {
        const QString path = folder + QStringLiteral("/Measure%1.DKR").arg(version, 3, 10, QLatin1Char('0'));
        QFile::remove(path);
        if (!WriteMeasureFile(path, version, QStringLiteral("KestruneDataFile"), error, {}, false)) return false;
    }
    return true;
}
