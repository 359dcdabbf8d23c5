#include "TextBoxPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>

#include <cmath>

namespace {

// Fonts are measured and drawn at this size and scaled to the box.
constexpr qreal ReferenceSize = 1000;

bool singleByte(char32_t c) { return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F); }

QString faceKey(const TextFontSetting& s) {
    return QStringLiteral("%1|%2%3%4%5").arg(s.name).arg(s.bold).arg(s.italic).arg(s.strikeThrough != 0).arg(s.underline != 0);
}

// The share of the em box above the baseline, from the font's own ascender and descender
// (the horizontal header); the platform metrics may add the line gap of other scripts.
qreal BaselineShare(const QFont& font) {
    const QByteArray hhea = QRawFont::fromFont(font).fontTable("hhea");
    if (hhea.size() >= 8) {
        const qreal ascender = qFromBigEndian<qint16>(hhea.constData() + 4);
        const qreal descender = qFromBigEndian<qint16>(hhea.constData() + 6);
        if (ascender > 0 && ascender - descender > 0) return ascender / (ascender - descender);
    }
    const QFontMetricsF metrics(font);
    const qreal extent = metrics.ascent() + metrics.descent();
    return extent > 0 ? metrics.ascent() / extent : 0.88;
}

}  // namespace

QString TextFontFamily(const QString& name) {
    const QString n = name.normalized(QString::NormalizationForm_KC).simplified().toUpper();
    const bool proportional = n.startsWith(QLatin1String("MS P"));
    if (n.contains(QStringLiteral("ゴシック")))
        return proportional ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAGothic");
    if (n.contains(QStringLiteral("明朝")) && proportional) return QStringLiteral("IPAPMincho");
    return QStringLiteral("IPAMincho");
}

QList<TextCell> TextCells(const QString& text, qreal fontWidth, qreal pitch) {
    QList<TextCell> cells;
    qreal x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                          text.at(i + 1).isLowSurrogate();
        const QString ch = text.mid(i, pair ? 2 : 1);
        const qreal width = !pair && singleByte(text.at(i).unicode()) ? fontWidth / 2 : fontWidth;
        cells.append({ch, x, width});
        x += width + pitch;
        if (pair) ++i;
    }
    return cells;
}

QTransform TextBoxTurn(const QPointF& topLeft, int32_t direction) {
    int degrees = 0;  // counter-clockwise on the page
    switch (direction) {
    case 3: degrees = 90; break;
    case 1: degrees = 180; break;
    case 2: degrees = 270; break;
    default: break;
    }
    QTransform t;
    t.translate(topLeft.x(), topLeft.y());
    t.rotate(-degrees);  // y runs downward: a negative angle turns counter-clockwise
    return t;
}

TextBoxPainter::FaceMetrics& TextBoxPainter::face(const TextFontSetting& setting) {
    const QString key = faceKey(setting);
    auto found = m_faces.find(key);
    if (found != m_faces.end()) return *found;
    FaceMetrics f;
    f.font = QFont(TextFontFamily(setting.name));
    f.font.setPixelSize(int(ReferenceSize));
    f.font.setBold(setting.bold);
    f.font.setItalic(setting.italic);
    f.font.setStrikeOut(setting.strikeThrough != 0);
    f.font.setUnderline(setting.underline != 0);
    f.font.setKerning(false);
    f.font.setHintingPreference(QFont::PreferNoHinting);
    f.baseline = BaselineShare(f.font);
    return *m_faces.insert(key, f);
}

qreal TextBoxPainter::advance(FaceMetrics& f, const QString& character) {
    auto found = f.advances.constFind(character);
    if (found != f.advances.constEnd()) return *found;
    const qreal a = QFontMetricsF(f.font).horizontalAdvance(character);
    f.advances.insert(character, a);
    return a;
}

void TextBoxPainter::paint(QPainter& painter, const QRectF& box, const QString& text,
                           const TextFontSetting& setting, const QColor& colour,
                           int32_t direction) {
    if (text.isEmpty() || box.height() <= 0) return;
    FaceMetrics& f = face(setting);
    const qreal em = box.height();
    const qreal scale = em / ReferenceSize;  // font units to page units, vertically
    const qreal fontWidth = setting.width > 0 ? setting.width : em;
    const QList<TextCell> cells = TextCells(text, fontWidth, setting.pitch);

    // One horizontal stretch for every glyph keeps the text one run (it extracts as words).
    // A pitch puts each character in its own cell: Qt's absolute letter spacing is multiplied
    // by the device's whole dots per inch over the screen's, so it lands differently on every
    // output and not at all on one coarser than the screen.
    qreal stretch = -1;
    bool uniform = setting.pitch == 0;
    for (const TextCell& c : cells) {
        if (!uniform) break;
        const qreal a = advance(f, c.character);
        if (a <= 0) {
            uniform = false;
            break;
        }
        const qreal s = c.width / (a * scale);
        if (stretch < 0) stretch = s;
        else if (std::fabs(s - stretch) > 1e-3 * stretch) uniform = false;
    }

    painter.save();
    painter.setTransform(TextBoxTurn(box.topLeft(), direction), true);
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    const qreal baseline = em * f.baseline;
    if (uniform) {
        painter.setFont(f.font);
        painter.translate(0, baseline);
        painter.scale(stretch * scale, scale);
        painter.drawText(QPointF(0, 0), text);
    } else {
        painter.setFont(f.font);
        for (const TextCell& c : cells) {
            const qreal a = advance(f, c.character);
            painter.save();
            painter.translate(c.x, baseline);
            painter.scale(a > 0 ? c.width / a : scale, scale);
            painter.drawText(QPointF(0, 0), c.character);
            painter.restore();
        }
    }
    painter.restore();
}
