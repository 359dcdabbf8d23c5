// The name a save dialog saves under, for each kind of name typed and each file type chosen, and
// the file types as the dialogs list them.

#include "FileTypeFilters.h"

#include <gtest/gtest.h>

namespace {

// Pairs of description and pattern, split by bars: the four fields make two filters, the .DKR one
// at index 0 and the one for all files at index 1. The tests below rely on that order.
const QString DataFile = QStringLiteral("歪み観測ファイル(*.DKR)|*.DKR|すべてのﾌｧｲﾙ (*.*)|*.*");

}  // namespace

TEST(SavedFileName, AddsTheChosenTypesExtensionToANameWithoutIt) {
    const QStringList data = QtNameFilters(DataFile);
    const QString dkr = data.at(0);
    const QString all = data.at(1);
    const QString pdf = QtNameFilters(QStringLiteral("PDFファイル(*.pdf)|*.pdf")).at(0);
    const QString images = QStringLiteral("画像 (*.jpg *.jpeg)");
    const struct {
        QString typed, filter, saved;
    } cases[] = {
        {QStringLiteral("現場A"), dkr, QStringLiteral("現場A.DKR")},
        {QStringLiteral("/home/u/データ/現場A"), dkr, QStringLiteral("/home/u/データ/現場A.DKR")},
        {QStringLiteral("/home/u/v1.5/現場A"), dkr, QStringLiteral("/home/u/v1.5/現場A.DKR")},  // a dotted folder
        {QStringLiteral("現場A.DKR"), dkr, QStringLiteral("現場A.DKR")},
        {QStringLiteral("現場A.dkr"), dkr, QStringLiteral("現場A.dkr")},
        {QStringLiteral("現場A.Dkr"), dkr, QStringLiteral("現場A.Dkr")},
        {QStringLiteral("現場A.v2"), dkr, QStringLiteral("現場A.v2.DKR")},  // another extension is part of the name
        {QStringLiteral("現場A.DKR.bak"), dkr, QStringLiteral("現場A.DKR.bak.DKR")},
        {QStringLiteral("現場A."), dkr, QStringLiteral("現場A.DKR")},
        {QStringLiteral("現場ADKR"), dkr, QStringLiteral("現場ADKR.DKR")},  // the letters alone are no extension
        {QStringLiteral("現場A"), all, QStringLiteral("現場A")},
        {QStringLiteral("現場A.v2"), all, QStringLiteral("現場A.v2")},
        {QStringLiteral("現場A"), QStringLiteral("*.*"), QStringLiteral("現場A")},
        {QStringLiteral("測定表B1"), pdf, QStringLiteral("測定表B1.pdf")},
        {QStringLiteral("測定表B1.PDF"), pdf, QStringLiteral("測定表B1.PDF")},
        {QStringLiteral("写真"), images, QStringLiteral("写真.jpg")},
        {QStringLiteral("写真.JPEG"), images, QStringLiteral("写真.JPEG")},
        {QStringLiteral("表"), QStringLiteral("*.csv"), QStringLiteral("表.csv")},  // patterns without a description
        {QString(), dkr, QString()},
        {QStringLiteral("/home/u/データ/"), dkr, QStringLiteral("/home/u/データ/")},
    };
    // A failed EXPECT_EQ doesn't stop the loop, so the trace tells which row failed.
    for (const auto& c : cases) {
        SCOPED_TRACE((c.typed + QStringLiteral(" | ") + c.filter).toStdString());
        EXPECT_EQ(SavedFileName(c.typed, c.filter), c.saved);
    }
}

// The pattern as written comes first and its other case second, which keeps .DKR as the extension
// SavedFileName adds. "*.*" turns into "*" because Qt would otherwise want a dot in the name and
// hide files without an extension. A bar at the end adds no empty filter.
TEST(QtNameFilters, MatchBothCasesOfEachPatternAndEveryFileForStarDotStar) {
    const struct {
        QString classic;
        QStringList filters;
    } cases[] = {
        {DataFile, {QStringLiteral("歪み観測ファイル(*.DKR) (*.DKR *.dkr)"), QStringLiteral("すべてのﾌｧｲﾙ (*.*) (*)")}},
        {QStringLiteral("画像(*.jpg;*.png)|*.jpg;*.png"), {QStringLiteral("画像(*.jpg;*.png) (*.jpg *.JPG *.png *.PNG)")}},
        {QStringLiteral("PDFファイル(*.pdf)|*.pdf|"), {QStringLiteral("PDFファイル(*.pdf) (*.pdf *.PDF)")}},
    };
    // Comparing whole lists also checks the number and order of the filters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.classic.toStdString());
        EXPECT_EQ(QtNameFilters(c.classic), c.filters);
    }
}
