#pragma once
// One CAD drawing (one printed page) as a DXF R12 file of the Japanese code page: paper
// limits, layers, line types, text styles, one block per group and the entities. All
// lengths are millimetres, y upward; angles degrees counter-clockwise.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Settings an entity is drawn with.
struct DxfPen {
    QString layer = QStringLiteral("0");
    QString lineType = QStringLiteral("CONTINUOUS");
    int16_t colour = 7;
};

// Horizontal 0 left, 1 centre, 2 right; vertical 1 bottom, 2 middle, 3 top (DXF codes).
struct DxfTextAlign {
    int horizontal = 0;
    int vertical = 1;
};

class DxfDrawing {
public:
    static constexpr int StyleCount = 55;

    // Paper size in millimetres: the drawing limits.
    void setPaper(double width, double height);
    double paperWidth() const { return m_paperWidth; }
    double paperHeight() const { return m_paperHeight; }

    // Text style number (0 to 54) of that character height and width.
    void defineStyle(int number, double width, double height);
    static QString styleName(int number);
    double styleHeight(int number) const;

    void addLine(const DxfPen& pen, double x1, double y1, double x2, double y2);
    void addCircle(const DxfPen& pen, double cx, double cy, double r);
    void addArc(const DxfPen& pen, double cx, double cy, double r, double start, double end);
    void addText(const DxfPen& pen, int style, double x, double y, double angle,
                 DxfTextAlign align, const QString& text);

    // Entities from here to endBlock go into a new block, which is then inserted in place.
    void beginBlock();
    void endBlock();
    bool inBlock() const { return m_blockOpen; }

    void addLayer(const QString& name);

    QByteArray toDxf() const;

    // The layers, blocks and entity count so far (for tests and checks).
    const QStringList& layers() const { return m_layers; }
    int entityCount() const { return m_entityCount; }

private:
    QByteArray& target() { return m_blockOpen ? m_blocks.last().body : m_entities; }
    const QByteArray& nameBytes(const QString& name);
    void beginEntity(const char* kind, const DxfPen& pen);

    struct Block {
        QString name;
        QByteArray body;
    };
    struct Style {
        bool defined = false;
        double width = 0;
        double height = 0;
    };

    double m_paperWidth = 297;
    double m_paperHeight = 210;
    std::array<Style, StyleCount> m_styles{};
    QStringList m_layers{QStringLiteral("0")};
    QList<Block> m_blocks;
    bool m_blockOpen = false;
    QByteArray m_entities;
    int m_entityCount = 0;
    QHash<QString, QByteArray> m_nameBytes;  // layer and line type names, encoded once
};

// The line types of the pattern texts "___", "---", "...", "_._" and "_.._": their names in
// the drawing and dash lengths in millimetres (a negative length is a gap).
struct DxfLineType {
    QString name;
    QString description;
    QList<double> dashes;
};
const DxfLineType& DxfLineTypeOf(const QString& pattern);
