/*
 * Lists the schema changes that lead a data file from version 100 to 106, one step per version.
 * The list is only data: UpgradeDataFile picks the step whose fromVersion equals the file's
 * Version and applies its columns, creating the table first where a step names one. Steps must
 * stay in ascending order without gaps, because each one raises the Version by exactly one. Table
 * and column names are matched against those in existing files, so a renamed entry would be added
 * as a further column.
 */
#include "DataFileUpgradeSteps.h"

using kdb::ColumnType;

namespace {

// Size matters for Text columns; the other types leave it at 0.
DataFileColumnAddition column(const QString& table, const QString& name, ColumnType type, int size = 0) {
    return {table, kdb::ColumnDef{name, type, size, false}};
}

// The six style columns of a measurement row, or of one component of a depth row.
void addStyleColumns(std::vector<DataFileColumnAddition>& columns, const QString& table, const QString& suffix) {
    // The suffix is appended to all six names: "2" gives LineType2 to MarkColor2, and an empty one
    // gives the plain names.
    columns.push_back(column(table, QStringLiteral("LineType") + suffix, ColumnType::Integer));
    columns.push_back(column(table, QStringLiteral("LineWidth") + suffix, ColumnType::Integer));
    columns.push_back(column(table, QStringLiteral("LineColor") + suffix, ColumnType::Long));
    columns.push_back(column(table, QStringLiteral("MarkChar") + suffix, ColumnType::Text, 5));
    columns.push_back(column(table, QStringLiteral("MarkSize") + suffix, ColumnType::Integer));
    columns.push_back(column(table, QStringLiteral("MarkColor") + suffix, ColumnType::Long));
}

std::vector<DataFileUpgradeStep> buildSteps() {
    const QString chart = QStringLiteral("GraphChart");
    std::vector<DataFileUpgradeStep> steps;

    // The empty second member means that the step creates no table and only adds columns to
    // existing ones.
    steps.push_back({100, {},
                     {column(chart, QStringLiteral("TitleSize"), ColumnType::Double),
                      column(chart, QStringLiteral("Overwrite"), ColumnType::YesNo)}});

    steps.push_back({101, {},
                     {column(QStringLiteral("孔内傾斜計測定"), QStringLiteral("初期値測定日時"), ColumnType::Date),
                      column(QStringLiteral("歪み計測定"), QStringLiteral("初期値測定日時"), ColumnType::Date)}});

    DataFileUpgradeStep printSettings{102, {}, {}};
    // Both detail tables get the same four columns, eight additions in all.
    for (const QString& table : {QStringLiteral("孔内傾斜計詳細"), QStringLiteral("歪み計詳細")}) {
        printSettings.columns.push_back(column(table, QStringLiteral("測定表_用紙Size"), ColumnType::Long));
        printSettings.columns.push_back(column(table, QStringLiteral("測定表_方向図描画Fiag"), ColumnType::YesNo));
        printSettings.columns.push_back(column(table, QStringLiteral("測定表_LineN"), ColumnType::Double));
        printSettings.columns.push_back(column(table, QStringLiteral("測定表_FontSize"), ColumnType::Double));
    }
    steps.push_back(printSettings);

    steps.push_back({103, {}, {column(chart, QStringLiteral("ScaleType"), ColumnType::Long)}});

    DataFileUpgradeStep styles{104, {}, {}};
    // Each instrument kind gets 6 columns in its measurement table and 3 times 6 in its depth
    // table, so the step adds 2 * 24 = 48 columns.
    for (const QString& prefix : {QStringLiteral("孔内傾斜計"), QStringLiteral("歪み計")}) {
        addStyleColumns(styles.columns, prefix + QStringLiteral("測定"), QString());
        for (const QString& suffix : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
            addStyleColumns(styles.columns, prefix + QStringLiteral("深度"), suffix);
    }
    steps.push_back(styles);

    const QString line = QStringLiteral("GraphLine");
    // The one step that names a new table. SheetID stands first and so becomes the column
    // GraphLine is created with; the other eight, including the six style columns, are added
    // afterwards.
    DataFileUpgradeStep lines{105, line, {column(line, QStringLiteral("SheetID"), ColumnType::Long),
                                          column(line, QStringLiteral("DataType"), ColumnType::Integer),
                                          column(line, QStringLiteral("DataNo"), ColumnType::Integer)}};
    addStyleColumns(lines.columns, line, QString());
    steps.push_back(lines);
    return steps;
}

}  // namespace

const std::vector<DataFileUpgradeStep>& DataFileUpgradeSteps() {
    // Built once, on the first call; the returned reference stays valid until the program ends.
    static const std::vector<DataFileUpgradeStep> steps = buildSteps();
    return steps;
}
