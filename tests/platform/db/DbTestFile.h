/*
 * Gives each test a database file of its own: SetUp creates it and lets the creating connection
 * go, so a test opens path itself.
 */
#pragma once
// A keyed database in a temporary folder, with one table of every column type.

#include "Catalog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

inline const QString TestPassword = QStringLiteral("Lumo");

inline kdb::TableDef SampleTable() {
    using kdb::ColumnType;
    // Tests use these positions as field indexes, from 0 for the key to 7 for the memo, so
    // reordering the columns breaks them.
    return {QStringLiteral("観測"),
            {{QStringLiteral("観測ID"), ColumnType::Long, 0, true},
             {QStringLiteral("名称"), ColumnType::Text, 8},
             {QStringLiteral("ViewNo"), ColumnType::Integer},
             {QStringLiteral("値"), ColumnType::Double},
             {QStringLiteral("単"), ColumnType::Single},
             {QStringLiteral("日時"), ColumnType::Date},
             {QStringLiteral("Flag"), ColumnType::YesNo},
             {QStringLiteral("備考"), ColumnType::Memo}}};
}

class DbTestFile : public ::testing::Test {
protected:
    // A derived fixture that overrides this has to call it first, as path is set only here.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Test.DKR"));
        kdb::Connection c;
        ASSERT_EQ(c.Create(path, TestPassword), kdb::OpenResult::Ok);
        ASSERT_TRUE(kdb::CreateTable(c, SampleTable())) << c.LastError().toStdString();
    }
    QTemporaryDir dir;
    QString path;
};
