#pragma once
// Text boxes of a report page: the characters fill the box in cells of the font width
// (half of it for a single-byte character of the Japanese code page) plus the pitch, the em
// box is the box's height, and the box turns with the text direction about its top-left
// corner. Lengths are the page's hundredths of a millimetre, y downward.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cstdint>

class QPainter;

// The font operation's values: sizes in hundredths of a millimetre.
struct TextFontSetting {
    int32_t width = 0;
    int32_t height = 0;
    int32_t pitch = 0;
    QString name = QStringLiteral("ＭＳ 明朝");
    bool bold = false;
    bool italic = false;
    int32_t strikeThrough = 0;
    int32_t underline = 0;
};

// The installed family that stands in for a font name of the printed pages: the MS Mincho and
// MS Gothic faces map to the IPA fonts of the same design; any other name to IPAMincho.
QString TextFontFamily(const QString& name);

// One character's place in its box: where its cell starts and how wide its glyph is drawn.
struct TextCell {
    QString character;
    qreal x = 0;
    qreal width = 0;
};
// The cells of a text for a font width and pitch: single-byte characters of the code page
// (ASCII and half-width katakana) take half the font width, all others the whole width;
// the pitch follows every character.
QList<TextCell> TextCells(const QString& text, qreal fontWidth, qreal pitch);

// Maps the box's own frame (x along the text, y down from its top edge) to the page for a
// direction: 0, 3, 1, 2 turn it 0, 90, 180, 270 degrees counter-clockwise about topLeft.
QTransform TextBoxTurn(const QPointF& topLeft, int32_t direction);

class TextBoxPainter {
public:
    // Draws text into the box (its unturned place on the page) in colour.
    void paint(QPainter& painter, const QRectF& box, const QString& text,
               const TextFontSetting& font, const QColor& colour, int32_t direction);

private:
    struct FaceMetrics {
        QFont font;  // at ReferenceSize
        qreal baseline = 0;  // share of the em box above the baseline
        QHash<QString, qreal> advances;
    };
    FaceMetrics& face(const TextFontSetting& setting);
    qreal advance(FaceMetrics& face, const QString& character);

    QHash<QString, FaceMetrics> m_faces;
};
