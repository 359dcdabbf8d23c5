#pragma once
// A graph sheet of a survey: its charts, and the lines and marks of its measurements and
// depth components.

#include "EntryList.h"
#include "StyleRecords.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// One axis of a chart. Pos0 and Pos1 live only in memory: the graph output sets them on
// the copy of the chart that it draws.
struct AxisSetting {
    double Min = 0;
    double Max = 0;
    double Step = 0;
    int32_t Grid = 0;  // minor divisions: 0 "無 ", 1 "1/1", 2 "1/2", 3 "1/4", 4 "1/5", 5 "1/6", 6 "1/10"
    double Len = 0;    // length on the sheet (mm)
    double Pos0 = 0;
    double Pos1 = 0;

    bool operator==(const AxisSetting&) const = default;
};

// One data series of a chart.
struct SeriesStyle {
    bool Flag = false;  // the series is drawn
    int32_t LineType = 0;
    double LineWidth = 0;
    int32_t LineColor = 0;
    QString Mark;
    double MarkSize = 0;
    int32_t MarkColor = 0;

    bool operator==(const SeriesStyle&) const = default;
};

// Data types of a graph line: a measurement line, or the components of a depth.
inline constexpr int32_t MeasurementLineType = 0;
inline constexpr int32_t DepthLineX = 1;        // "Ｘ"
inline constexpr int32_t DepthLineY = 2;        // "Ｙ"
inline constexpr int32_t DepthLineResultant = 3;  // "合成"

// The line and mark of one measurement or of one depth component on a graph sheet.
struct GraphLineRecord {
    int32_t SheetID = 0;
    int32_t DataType = 0;  // MeasurementLineType or DepthLineX..DepthLineResultant
    int16_t DataNo = 0;    // measurement number or depth row number
    LineStyle Line;
    MarkStyle Mark;

    bool operator==(const GraphLineRecord&) const = default;
};

// Graph kinds: 0 empty chart, 1 water level in the hole, 2 rainfall, 3 cumulative change
// profile, 4 change by depth over time, 5 direction by depth, 6 direction of change.
struct GraphChartRecord {
    int32_t SheetID = 0;
    QString Title;
    double TitleSize = 0;
    int32_t GraphType = 0;
    double OffsetX = 0;
    double OffsetY = 0;
    double SizeX = 0;
    double SizeY = 0;
    bool FrameFlag = false;
    bool TitleFlag = false;
    int16_t DateType = 0;
    AxisSetting AxisY;
    AxisSetting AxisX;
    std::array<SeriesStyle, 4> Series{};  // element 0 lives only in memory; 1 to 3 are stored
    int32_t 累積雨量軸 = 0;
    double 逓減係数 = 0;
    int16_t 影響日数 = 0;
    bool ZeroLine = false;
    bool Overwrite = false;
    int32_t ScaleType = 0;
    AxisSetting DateAxis;  // memory only, set by the graph output on the copy it draws

    bool operator==(const GraphChartRecord&) const = default;
};

// The depth lines of a sheet: element (m, u) for the component m (1 to 3) of depth row u
// (1 to DepthUpperBound()); the elements with m = 0 or u = 0 are not entries.
class DepthLineGrid {
public:
    DepthLineGrid() { Reset(GraphLineRecord{}); }

    int DepthUpperBound() const { return int(components_[0].size()) - 1; }

    GraphLineRecord& operator()(int component, int row) { return components_[Index(component)][Row(row)]; }
    const GraphLineRecord& operator()(int component, int row) const {
        return components_[Index(component)][Row(row)];
    }

    // Back to (0 to 3, 0 to 0), the four remaining elements set to the given record.
    void Reset(const GraphLineRecord& element0) {
        for (auto& component : components_) component.assign(1, element0);
    }

    // Sets the depth upper bound, keeping existing elements; new ones are all-zero.
    void Resize(int depthUpperBound) {
        for (auto& component : components_)
            component.resize(std::size_t(depthUpperBound < 0 ? 0 : depthUpperBound) + 1);
    }

    bool operator==(const DepthLineGrid&) const = default;

private:
    static std::size_t Index(int component) {
        if (component < 0 || component > 3) ThrowIndexOutOfRange();
        return std::size_t(component);
    }
    std::size_t Row(int row) const {
        if (row < 0 || row > DepthUpperBound()) ThrowIndexOutOfRange();
        return std::size_t(row);
    }

    std::array<std::vector<GraphLineRecord>, 4> components_;
};

// Paper types: slots 0 to 9 of the paper-sheet table, 0 to 4 A4 to A0 landscape,
// 5 to 9 the same in portrait.
struct GraphSheetRecord {
    int32_t SheetID = 0;
    int32_t 観測Type = 0;  // InstrumentKind of the survey
    int32_t 観測ID = 0;
    QString Title;
    int32_t SheetType = 0;
    double 開始日時 = 0;  // Date
    double 終了日時 = 0;  // Date
    EntryList<GraphChartRecord> Charts;
    QString 描画測定日;  // selection string of the measurements to draw ("" = all)
    QString 描画深度;    // selection string of the depth rows to draw ("" = all)
    EntryList<GraphLineRecord> MeasurementLines;
    DepthLineGrid DepthLines;
    // Memory only: decoded from the selection strings by the graph output before drawing.
    std::vector<bool> SelectedMeasurements;  // 0 to n
    std::vector<bool> SelectedDepths;        // 0 to D

    bool operator==(const GraphSheetRecord&) const = default;
};
