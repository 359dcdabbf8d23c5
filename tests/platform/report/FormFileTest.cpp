// Report form files: a full form, the shipped blank forms, and forms that must not open.

#include "FormFile.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

const char* const TableForm = R"(﻿# A small table form
kestrune-form 1
name  Table_01
paper 210 297
orientation portrait   # the page stays upright

linestyle 1 0.3 255,0,0
frame on
ellipse 105 20 5.5 5
repeat 3 0 10          # three rules 10 mm apart
  line 10 30 200 30
end
repeat 2 100 0
  repeat 2 0 5
    textbox 10 50 20 4 "a \"b\" c"
  end
end
arc 50 60 10 10 0 90
font 3 3 0 "ＭＳ 明朝" bold underline
text 見出し 10 5 190 8 "年間雨量表"
text Note 10 280 50 5 "" hidden
)";

TEST(FormFile, ReadsHeaderOperationsRepeatsAndNamedTexts) {
    QString error;
    const auto form = ParseFormText(QByteArray(TableForm), &error);
    ASSERT_TRUE(form) << error.toStdString();
    EXPECT_EQ(form->name, "Table_01");
    EXPECT_EQ(form->paperWidth, 21000);
    EXPECT_EQ(form->paperHeight, 29700);
    EXPECT_EQ(form->orientation, FormPortrait);
    EXPECT_EQ(form->pageWidth(), 21000);

    const QList<PageOp> expected = {
        Op(PageOpKind::LineStyle, {1, 30, 0x0000FF}),
        Op(PageOpKind::Frame, {-1}),
        Op(PageOpKind::Ellipse, {10500, 2000, 550, 500}),
        Op(PageOpKind::Line, {1000, 3000, 20000, 3000}),
        Op(PageOpKind::Line, {1000, 4000, 20000, 4000}),
        Op(PageOpKind::Line, {1000, 5000, 20000, 5000}),
        Op(PageOpKind::TextBox, {1000, 5000, 2000, 400}, QStringLiteral("a \"b\" c")),
        Op(PageOpKind::TextBox, {1000, 5500, 2000, 400}, QStringLiteral("a \"b\" c")),
        Op(PageOpKind::TextBox, {11000, 5000, 2000, 400}, QStringLiteral("a \"b\" c")),
        Op(PageOpKind::TextBox, {11000, 5500, 2000, 400}, QStringLiteral("a \"b\" c")),
        Op(PageOpKind::Arc, {0, 5000, 6000, 1000, 1000, 0, -9000}),
        Op(PageOpKind::Font, {300, 300, 0, -1, 0, 0, -1}, QStringLiteral("ＭＳ 明朝")),
    };
    EXPECT_EQ(form->ops, expected);

    ASSERT_EQ(form->textObjects.size(), 2);
    EXPECT_EQ(form->textObjects[0].name, QStringLiteral("見出し"));
    EXPECT_EQ(form->textObjects[0].text, QStringLiteral("年間雨量表"));
    EXPECT_TRUE(form->textObjects[0].visible);
    EXPECT_EQ(form->textObjects[1].left, 1000);
    EXPECT_FALSE(form->textObjects[1].visible);
}

struct ShippedForm {
    const char* file;
    int widthMm, heightMm;  // the sheet as the paper-sheet table gives it
};

TEST(FormFile, ShippedBlankFormsHaveTheSheetTableSizes) {
    const ShippedForm forms[] = {
        {"SheetA4.crf", 297, 210},  {"sheetA3.crf", 420, 297},  {"sheetA2.crf", 594, 420},
        {"sheetA1.crf", 841, 594},  {"sheetA0.crf", 1189, 841}, {"sheetA4R.crf", 210, 297},
        {"sheetA3R.crf", 297, 420}, {"sheetA2R.crf", 420, 594}, {"sheetA1R.crf", 594, 841},
        {"sheetA0R.crf", 841, 1189},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.file);
        QString error;
        const auto form = LoadFormFile(QDir(ShippedFormsFolder()).filePath(QString::fromLatin1(f.file)), &error);
        ASSERT_TRUE(form) << error.toStdString();
        EXPECT_EQ(form->pageWidth(), f.widthMm * 100);
        EXPECT_EQ(form->pageHeight(), f.heightMm * 100);
        // What the drawing class reads back for a page size taken from the form.
        const bool portrait = form->orientation == FormPortrait;
        EXPECT_EQ((portrait ? form->paperWidth : form->paperHeight) / 100, f.widthMm);
    }
}

struct BadForm {
    const char* what;
    QByteArray text;
    const char* reason;  // a part of the error
};

QByteArray Header(const char* rest) {
    return QByteArray("kestrune-form 1\nname X\npaper 210 297\norientation portrait\n") + rest;
}

TEST(FormFile, MalformedFormsDoNotOpen) {
    const BadForm cases[] = {
        {"empty", "", "not a form file"},
        {"other text", "hello\n", "not a form file"},
        {"newer version", "kestrune-form 2\n", "newer version"},
        {"no orientation", "kestrune-form 1\nname X\npaper 210 297\nline 0 0 1 1\n", "header"},
        {"header twice", Header("name Y\n"), "twice"},
        {"zero paper", "kestrune-form 1\nname X\npaper 0 297\n", "positive"},
        {"unknown operation", Header("circle 1 2 3\n"), "unknown operation"},
        {"too few values", Header("line 1 2 3\n"), "number of values"},
        {"not a number", Header("line 1 2 x 4\n"), "not a number"},
        {"infinite", Header("line 1 2 inf 4\n"), "not a number"},
        {"out of range", Header("line 1 2 30000 4\n"), "out of range"},
        {"bad colour", Header("colour 255,0\n"), "colour"},
        {"colour part too big", Header("colour 256,0,0\n"), "colour"},
        {"bad line type", Header("linestyle 9 0.1 0,0,0\n"), "whole number"},
        {"unterminated quote", Header("textbox 1 2 3 4 \"abc\n"), "unterminated"},
        {"repeat without end", Header("repeat 2 1 1\nline 0 0 1 1\n"), "without end"},
        {"end without repeat", Header("end\n"), "without repeat"},
        {"repeat count", Header("repeat 2001 0 1\nend\n"), "whole number"},
        {"repeat too deep", Header("repeat 2 0 1\nrepeat 2 0 1\nrepeat 2 0 1\nrepeat 2 0 1\nrepeat 2 0 1\n"), "too deep"},
        {"repeat leaves the range", Header("repeat 2000 0 20\nline 0 0 1 1\nend\n"), "range"},
        {"too many operations", Header("repeat 2000 0 0.01\nrepeat 2000 0.01 0\nline 0 0 1 1\nend\nend\n"), "too many"},
        {"repeated named text", Header("repeat 2 0 1\ntext A 0 0 1 1 \"\"\nend\n"), "cannot be repeated"},
        {"named text twice", Header("text A 0 0 1 1 \"\"\ntext a 0 0 1 1 \"\"\n"), "twice"},
        {"not UTF-8", Header("textbox 1 2 3 4 \"\xff\xfe\"\n"), "UTF-8"},
        {"long line", Header(QByteArray(5000, ' ').append("line 0 0 1 1\n").constData()), "too long"},
        {"too large", QByteArray(FormFileLimits::MaxFileBytes + 1, '#'), "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_FALSE(ParseFormText(c.text, &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
    }
}

TEST(FormFile, MissingFileAndFolderDoNotOpen) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(LoadFormFile(dir.filePath(QStringLiteral("none.crf")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(LoadFormFile(dir.path(), &error));  // a folder is not a form
}

}  // namespace
