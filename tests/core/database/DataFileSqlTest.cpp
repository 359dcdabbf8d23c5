/*
 * Compares the SQL text that DataRecordsetSql builds with the whole expected string, one table row
 * per call, so a changed space or keyword already fails. A second test calls SelectKindTables and
 * reads the table names it leaves in global variables. No database is opened here.
 */
#include "DataBaseAccessDataKR.h"

#include <gtest/gtest.h>

namespace {

// One call of DataRecordsetSql, its arguments in call order, and the text it must give. An empty
// key name means no condition on that key, whatever value stands beside it.
struct SqlCase {
    const char* table;
    int mode;
    const char* key1;
    int32_t value1;
    int order;
    const char* orderColumn;
    const char* key2;
    int32_t value2;
    const char* expected;
};

// A key value of 0 or -1 is an ordinary value and reaches the text; only the empty name drops a
// condition. SelectAllRows ignores the key and the order, and a DELETE ignores the order.
const SqlCase SqlCases[] = {
    {"Information", SelectAllRows, "観測ID", 5, AscendingOrder, "x", "", 0, "SELECT * FROM Information"},
    {"孔内傾斜計測定", SelectRowsByKey, "観測ID", 12, AscendingOrder, "測定日時", "", 0,
     "SELECT * FROM 孔内傾斜計測定 Where 観測ID = 12 ORDER BY 測定日時 ASC"},
    {"歪み計Head", SelectRowsByKey, "", 0, AscendingOrder, "観測ID", "", 0, "SELECT * FROM 歪み計Head ORDER BY 観測ID ASC"},
    {"GraphSheet", SelectRowsByKey, "観測Type", 2, NoOrder, "", "観測ID", -1,
     "SELECT * FROM GraphSheet Where 観測Type = 2 and 観測ID = -1"},
    {"GraphLine", SelectRowsByKey, "SheetID", 7, DescendingOrder, "DataNo", "DataType", 0,
     "SELECT * FROM GraphLine Where SheetID = 7 and DataType = 0 ORDER BY DataNo DESC"},
    {"GraphLine", DeleteRowsByKey, "SheetID", 7, AscendingOrder, "DataNo", "DataType", 2,
     "DELETE * FROM GraphLine Where SheetID = 7 and DataType = 2"},
    {"孔内傾斜計深度", DeleteRowsByKey, "測定ID", 2147483647, NoOrder, "", "", 0,
     "DELETE * FROM 孔内傾斜計深度 Where 測定ID = 2147483647"},
    // Without a first key the second one is left out of a DELETE.
    {"GraphChart", DeleteRowsByKey, "", 0, NoOrder, "", "SheetID", 3, "DELETE * FROM GraphChart"},
};

TEST(DataRecordsetSql, BuildsTheTextOfEachMode) {
    for (const SqlCase& c : SqlCases) {
        EXPECT_EQ(DataRecordsetSql(QString::fromUtf8(c.table), c.mode, QString::fromUtf8(c.key1), c.value1, c.order,
                                   QString::fromUtf8(c.orderColumn), QString::fromUtf8(c.key2), c.value2),
                  QString::fromUtf8(c.expected))
            << c.expected;
    }
}

// The names are shared state: the second call replaces those of the first, so code that uses them
// must select its kind beforehand.
TEST(SelectKindTables, NamesTheTablesOfEachKind) {
    SelectKindTables(2);
    EXPECT_EQ(HeadTable, QStringLiteral("歪み計Head"));
    EXPECT_EQ(DepthTable, QStringLiteral("歪み計深度"));
    SelectKindTables(1);
    EXPECT_EQ(DetailTable, QStringLiteral("孔内傾斜計詳細"));
    EXPECT_EQ(MeasurementTable, QStringLiteral("孔内傾斜計測定"));
}

}  // namespace
