// The DXF document's own choices: paper limits, a page per New or Open, full-turn arcs,
// line widths as layers, named layers, and groups closed at the end of a page.

#include "DxfCadDocument.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

// The DXF text of page i, with its line ends as "|".
QString page(const DxfCadDocument& doc, int i) {
    QStringDecoder cp932("windows-31j");
    QString text = cp932.decode(doc.drawings().at(i).toDxf());
    return text.replace(QLatin1String("\r\n"), QLatin1String("|"));
}

}  // namespace

TEST(DxfDocument, PaperCodesSetTheLimits) {
    const struct {
        const char* code;
        double width, height;
    } cases[] = {{"A4", 297, 210}, {"A3R", 297, 420}, {"A0", 1189, 841}, {"A1R", 594, 841}, {"B5", 297, 210}};
    for (const auto& c : cases) {
        DxfCadDocument doc(QString(), {});
        doc.New();
        doc.SetPaper(QString::fromLatin1(c.code));
        EXPECT_EQ(doc.drawings().at(0).paperWidth(), c.width) << c.code;
        EXPECT_EQ(doc.drawings().at(0).paperHeight(), c.height) << c.code;
    }
}

TEST(DxfDocument, PagesLayersArcsAndGroups) {
    DxfCadDocument doc(QString(), {});
    doc.Init();
    doc.New();
    doc.SetLineWide(7);  // beyond 4: the widest layer
    doc.StartGroup();
    doc.AddArc(1000, 2000, 500, 30, 360);  // a full turn is a circle
    doc.AddArc(1000, 2000, 500, 300, 90);  // ends past 360 degrees
    // left open: the page's end closes it
    doc.Open(QStringLiteral("図面.qud"));  // no templates: a new page
    doc.SetLayerGroup(15);
    doc.SetLayerGroupName(QStringLiteral("基準線"));
    doc.SetLayer(14);
    doc.SetLayerName(QStringLiteral("方眼"));
    doc.AddLine(0, 0, 1000, 0);
    doc.SetLayer(0);
    doc.SetLineWide(2);
    doc.AddLine(0, 0, 1000, 0);
    ASSERT_EQ(doc.drawings().size(), 2);

    const QString first = page(doc, 0);
    EXPECT_TRUE(first.contains("0|CIRCLE|8|線幅4|62|7|10|10|20|20|30|0|40|5|")) << first.toStdString();
    EXPECT_TRUE(first.contains("0|ARC|8|線幅4|62|7|10|10|20|20|30|0|40|5|50|300|51|30|"));
    EXPECT_TRUE(first.contains("0|INSERT|8|0|2|CHART1|"));
    EXPECT_EQ(doc.drawings().at(0).layers(), (QStringList{"0", "線幅4"}));
    EXPECT_EQ(doc.drawings().at(1).layers(), (QStringList{"0", "基準線", "方眼", "線幅2"}));
    EXPECT_TRUE(page(doc, 1).contains("0|LINE|8|方眼|"));
}

TEST(DxfDocument, TextsTakeTheirStyleAlignmentAndAngle) {
    DxfCadDocument doc(QString(), {});
    doc.New();
    doc.SetFormat(44, 5, 5, 0, QStringLiteral("R"));
    doc.SetTextFormat(44);
    doc.SetTextAlign(QStringLiteral("RC"));
    doc.SetTextAngle(-90);
    doc.AddText(1000, 2000, QStringLiteral("ab"));
    const QString dxf = page(doc, 0);
    EXPECT_TRUE(dxf.contains("0|TEXT|8|線幅1|62|7|10|10|20|20|30|0|40|5|1|ab|50|270|7|T44|72|2|11|10|21|20|31|0|73|2|"))
        << dxf.toStdString();
    EXPECT_TRUE(dxf.contains("0|STYLE|2|T44|70|0|40|5|41|1|"));
}
