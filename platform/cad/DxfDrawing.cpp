/*
 * Collects the shapes of one page as ready-made DXF bytes and wraps them in header, tables and
 * blocks when toDxf is called. DXF is a run of pairs, a code line and a value line, which the
 * group helpers write. Shapes are encoded as they are added and enter their layer names on the
 * way, so the tables, which stand earlier in the file, are complete by the time they are written.
 */
#include "DxfDrawing.h"

#include "DxfText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// DxfLineTypeOf picks entries by index, so the order matters. A positive length is a dash, a
// negative one a gap.
const QList<DxfLineType>& lineTypes() {
    // Lengths that read well on paper at scale 1, the same as the printed page's dashes.
    static const QList<DxfLineType> types = {
        {QStringLiteral("CONTINUOUS"), QStringLiteral("Solid line"), {}},
        {QStringLiteral("DASHED"), QStringLiteral("__ __ __"), {2.0, -1.0}},
        {QStringLiteral("DOT"), QStringLiteral(". . . ."), {0.3, -0.7}},
        {QStringLiteral("DASHDOT"), QStringLiteral("__ . __ ."), {2.0, -0.7, 0.3, -0.7}},
        {QStringLiteral("DIVIDE"), QStringLiteral("__ . . __"), {2.0, -0.7, 0.3, -0.7, 0.3, -0.7}},
    };
    return types;
}

// A number as DXF reads it: fixed notation, at most 6 decimals, no trailing zeros.
void appendNumber(QByteArray& out, double v) {
    if (!std::isfinite(v)) v = 0;
    // A tiny negative would otherwise print as -0.000000 and be trimmed to -0.
    if (std::fabs(v) < 5e-7) v = 0;
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 6);
    // The buffer holds 64 characters; a number too long for it, such as 1e60, is written as 0.
    if (ec != std::errc()) {
        out += '0';
        return;
    }
    // Six decimals are always present, so the point stops the trimming: 12.500000 becomes 12.5,
    // and 100.000000 loses its zeros and then its point to become 100.
    char* last = end;
    while (last > buffer && last[-1] == '0') --last;
    if (last > buffer && last[-1] == '.') --last;
    out.append(buffer, last - buffer);
}

// Grows the buffer by doubling: appending to a QByteArray may otherwise reallocate to the
// exact size every time.
void room(QByteArray& out, qsizetype needed) {
    if (out.capacity() - out.size() < needed) out.reserve(std::max<qsizetype>(out.capacity() * 2, out.size() + needed + 4096));
}

void group(QByteArray& out, int code, const QByteArray& value) {
    room(out, value.size() + 16);
    out += QByteArray::number(code);
    out += "\r\n";
    out += value;
    out += "\r\n";
}
void group(QByteArray& out, int code, const char* value) { group(out, code, QByteArray(value)); }
void group(QByteArray& out, int code, double value) {
    room(out, 48);
    out += QByteArray::number(code);
    out += "\r\n";
    appendNumber(out, value);
    out += "\r\n";
}
// An int passed to group would convert to double, and a literal 0 would be ambiguous between
// double and pointer.
void groupInt(QByteArray& out, int code, int value) { group(out, code, QByteArray::number(value)); }
// The codes of x, y and z are 10 apart: code 11 writes 11, 21 and 31. The drawing is flat, so z is
// 0.
void point(QByteArray& out, int code, double x, double y) {
    group(out, code, x);
    group(out, code + 10, y);
    group(out, code + 20, 0.0);
}

// fmod keeps the sign, so -90 needs the added turn to become 270; 450 becomes 90.
double normalAngle(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360;
    return a;
}

}  // namespace

const DxfLineType& DxfLineTypeOf(const QString& pattern) {
    const auto& t = lineTypes();
    if (pattern == QLatin1String("---")) return t[1];
    if (pattern == QLatin1String("...")) return t[2];
    if (pattern == QLatin1String("_._")) return t[3];
    if (pattern == QLatin1String("_.._")) return t[4];
    return t[0];
}

void DxfDrawing::setPaper(double width, double height) {
    m_paperWidth = width;
    m_paperHeight = height;
}

void DxfDrawing::defineStyle(int number, double width, double height) {
    // A bad number or height leaves the earlier definition in place. Heights of 0 or less never
    // reach the table, which the width-to-height divisions rely on.
    if (number < 0 || number >= StyleCount || height <= 0) return;
    m_styles[size_t(number)] = {true, width > 0 ? width : height, height};
}

QString DxfDrawing::styleName(int number) {
    return QStringLiteral("T%1").arg(number, 2, 10, QLatin1Char('0'));
}

double DxfDrawing::styleHeight(int number) const {
    if (number < 0 || number >= StyleCount || !m_styles[size_t(number)].defined) return 0;
    return m_styles[size_t(number)].height;
}

void DxfDrawing::addLayer(const QString& name) {
    if (!m_layers.contains(name)) m_layers << name;
}

// Encodes each layer name once and enters it in the layer list on first use, so a shape cannot
// name a layer the table lacks.
const QByteArray& DxfDrawing::nameBytes(const QString& name) {
    auto found = m_nameBytes.constFind(name);
    if (found != m_nameBytes.constEnd()) return *found;
    addLayer(name);
    return *m_nameBytes.insert(name, DxfNameBytes(name));
}

void DxfDrawing::beginEntity(const char* kind, const DxfPen& pen) {
    const QByteArray& layer = nameBytes(pen.layer);  // a new name also enters the layer table
    QByteArray& out = target();
    group(out, 0, kind);
    group(out, 8, layer);
    // When left out, the line type follows the layer, and toDxf declares each layer CONTINUOUS.
    if (pen.lineType != QLatin1String("CONTINUOUS")) group(out, 6, pen.lineType.toLatin1());
    groupInt(out, 62, pen.colour);
    ++m_entityCount;
}

void DxfDrawing::addLine(const DxfPen& pen, double x1, double y1, double x2, double y2) {
    beginEntity("LINE", pen);
    QByteArray& out = target();
    point(out, 10, x1, y1);
    point(out, 11, x2, y2);
}

void DxfDrawing::addCircle(const DxfPen& pen, double cx, double cy, double r) {
    beginEntity("CIRCLE", pen);
    QByteArray& out = target();
    point(out, 10, cx, cy);
    group(out, 40, r);
}

void DxfDrawing::addArc(const DxfPen& pen, double cx, double cy, double r, double start,
                        double end) {
    beginEntity("ARC", pen);
    QByteArray& out = target();
    point(out, 10, cx, cy);
    group(out, 40, r);
    // An arc runs counter-clockwise from start to end, so wrapped angles keep their meaning: 270
    // to 450 is written as 270 to 90.
    group(out, 50, normalAngle(start));
    group(out, 51, normalAngle(end));
}

void DxfDrawing::addText(const DxfPen& pen, int style, double x, double y, double angle,
                         DxfTextAlign align, const QString& text) {
    const bool defined = style >= 0 && style < StyleCount && m_styles[size_t(style)].defined;
    // Text in an undefined style is drawn 3 mm high with STANDARD; a style 2 wide and 4 high gives
    // a width factor of 0.5.
    const double height = defined ? m_styles[size_t(style)].height : 3.0;
    const double widthFactor = defined ? m_styles[size_t(style)].width / height : 1.0;
    beginEntity("TEXT", pen);
    QByteArray& out = target();
    point(out, 10, x, y);
    group(out, 40, height);
    group(out, 1, DxfTextBytes(text));
    const double a = normalAngle(angle);
    if (a != 0) group(out, 50, a);
    if (widthFactor != 1.0) group(out, 41, widthFactor);
    group(out, 7, defined ? DxfNameBytes(styleName(style)) : QByteArray("STANDARD"));
    if (align.horizontal != 0) groupInt(out, 72, align.horizontal);
    // With a nonzero 72 or 73 a reader places the text by this second point, so it repeats the
    // first.
    point(out, 11, x, y);
    if (align.vertical != 0) groupInt(out, 73, align.vertical);
}

void DxfDrawing::beginBlock() {
    // Groups do not nest: an inner begin is ignored, and the first endBlock closes the whole
    // block.
    if (m_blockOpen) return;
    m_blocks.append({QStringLiteral("CHART%1").arg(m_blocks.size() + 1), {}});
    m_blockOpen = true;
}

// A block is only a definition; the INSERT at the origin makes its shapes appear where they were
// drawn. Without an open block nothing happens, so closeGroup can call this at any time.
void DxfDrawing::endBlock() {
    if (!m_blockOpen) return;
    m_blockOpen = false;
    group(m_entities, 0, "INSERT");
    group(m_entities, 8, "0");
    group(m_entities, 2, DxfNameBytes(m_blocks.last().name));
    point(m_entities, 10, 0, 0);
    ++m_entityCount;
}

// A block still open would be written without its INSERT and stay invisible, so endBlock has to
// come first.
QByteArray DxfDrawing::toDxf() const {
    QByteArray out;
    out.reserve(m_entities.size() + 8192);
    group(out, 0, "SECTION");
    group(out, 2, "HEADER");
    group(out, 9, "$ACADVER");
    group(out, 1, "AC1009");
    group(out, 9, "$DWGCODEPAGE");
    // The code page has to match the bytes that DxfNameBytes and DxfTextBytes produce.
    group(out, 3, "ANSI_932");
    group(out, 9, "$INSBASE");
    point(out, 10, 0, 0);
    group(out, 9, "$EXTMIN");
    point(out, 10, 0, 0);
    group(out, 9, "$EXTMAX");
    // The extents are those of the paper, not the outline of the shapes.
    point(out, 10, m_paperWidth, m_paperHeight);
    group(out, 9, "$LIMMIN");
    group(out, 10, 0.0);
    group(out, 20, 0.0);
    group(out, 9, "$LIMMAX");
    group(out, 10, m_paperWidth);
    group(out, 20, m_paperHeight);
    group(out, 9, "$LTSCALE");
    group(out, 40, 1.0);
    group(out, 0, "ENDSEC");

    group(out, 0, "SECTION");
    group(out, 2, "TABLES");

    group(out, 0, "TABLE");
    group(out, 2, "LTYPE");
    groupInt(out, 70, int(lineTypes().size()));
    for (const DxfLineType& t : lineTypes()) {
        group(out, 0, "LTYPE");
        group(out, 2, DxfNameBytes(t.name));
        groupInt(out, 70, 0);
        group(out, 3, DxfTextBytes(t.description));
        groupInt(out, 72, 65);
        groupInt(out, 73, int(t.dashes.size()));
        // The pattern length counts gaps as well: DASHDOT is 2.0 + 0.7 + 0.3 + 0.7 = 3.7.
        double total = 0;
        for (double d : t.dashes) total += std::fabs(d);
        group(out, 40, total);
        for (double d : t.dashes) group(out, 49, d);
    }
    group(out, 0, "ENDTAB");

    group(out, 0, "TABLE");
    group(out, 2, "LAYER");
    groupInt(out, 70, int(m_layers.size()));
    for (const QString& name : m_layers) {
        group(out, 0, "LAYER");
        group(out, 2, DxfNameBytes(name));
        groupInt(out, 70, 0);
        // Only a default, since beginEntity gives each shape its own colour in code 62.
        groupInt(out, 62, 7);
        group(out, 6, "CONTINUOUS");
    }
    group(out, 0, "ENDTAB");

    group(out, 0, "TABLE");
    group(out, 2, "STYLE");
    // Starts at 1 for STANDARD, which is written besides the defined styles.
    int styles = 1;
    for (const Style& s : m_styles) styles += s.defined ? 1 : 0;
    groupInt(out, 70, styles);
    auto style = [&out](const QByteArray& name, double height, double widthFactor) {
        group(out, 0, "STYLE");
        group(out, 2, name);
        groupInt(out, 70, 0);
        group(out, 40, height);
        group(out, 41, widthFactor);
        group(out, 50, 0.0);
        groupInt(out, 71, 0);
        group(out, 42, height > 0 ? height : 2.5);
        group(out, 3, "msmincho.ttc");  // MS Mincho, the font of the printed pages
        group(out, 4, "");
    };
    // Height 0 leaves the size to each text, which carries its own in code 40.
    style("STANDARD", 0, 1);
    for (int i = 0; i < StyleCount; ++i)
        if (m_styles[size_t(i)].defined)
            style(DxfNameBytes(styleName(i)), m_styles[size_t(i)].height,
                  m_styles[size_t(i)].width / m_styles[size_t(i)].height);
    group(out, 0, "ENDTAB");
    group(out, 0, "ENDSEC");

    group(out, 0, "SECTION");
    group(out, 2, "BLOCKS");
    // Blocks come before the entities because the INSERTs refer to them by name.
    for (const Block& b : m_blocks) {
        group(out, 0, "BLOCK");
        group(out, 8, "0");
        group(out, 2, DxfNameBytes(b.name));
        groupInt(out, 70, 0);
        point(out, 10, 0, 0);
        group(out, 3, DxfNameBytes(b.name));
        room(out, b.body.size() + 64);
        out += b.body;
        group(out, 0, "ENDBLK");
        group(out, 8, "0");
    }
    group(out, 0, "ENDSEC");

    group(out, 0, "SECTION");
    group(out, 2, "ENTITIES");
    room(out, m_entities.size() + 64);
    out += m_entities;
    group(out, 0, "ENDSEC");
    group(out, 0, "EOF");
    return out;
}
