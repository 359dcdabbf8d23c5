#include "PageRenderer.h"

#include "TextBoxPainter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

QColor FromRgb(int32_t rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Dash patterns in hundredths of a millimetre, so they look alike on every device.
QList<qreal> DashPattern(int type) {
    switch (type) {
    case 2: return {200, 100};
    case 3: return {30, 70};
    case 4: return {200, 70, 30, 70};
    case 5: return {200, 70, 30, 70, 30, 70};
    default: return {};
    }
}

constexpr qreal HatchSpacing = 100;  // 1 mm between hatch lines
constexpr qreal HatchWidth = 10;
constexpr int MaxPathElements = 8192;  // a path of gathered lines is stroked at this length

class Replayer {
public:
    Replayer(QPainter& painter, qreal devicePixel, const QRectF& page)
        : p_(painter), devicePixel_(devicePixel), page_(page) {}

    void replay(const QList<PageOp>& ops) {
        for (const PageOp& op : ops) apply(op);
        flushLines();
    }

    // A text box: opaque ground unless transparent, the text, the frame while it is set.
    void textBox(const QRectF& box, const QString& text) {
        QPainterPath shape;
        shape.addRect(QRectF(QPointF(0, 0), box.size()));
        shape = TextBoxTurn(box.topLeft(), direction_).map(shape);
        if (!transparent_) {
            p_.fillPath(shape, Qt::white);
            fill(shape);
        }
        text_.paint(p_, box, text, font_, FromRgb(textColour_), direction_);
        if (frame_) {
            setPen();
            p_.drawPath(shape);
        }
    }

private:
    void apply(const PageOp& op) {
        const auto& v = op.v;
        // Lines go into one path until another operation comes, so that a curve of many short
        // lines is stroked as one (its dash pattern runs on) and written once.
        if (op.kind == PageOpKind::Line) {
            const QPointF from(v[0], v[1]), to(v[2], v[3]);
            if (lines_.isEmpty() || lines_.currentPosition() != from) lines_.moveTo(from);
            lines_.lineTo(to);
            if (lines_.elementCount() >= MaxPathElements) flushLines();
            return;
        }
        flushLines();
        switch (op.kind) {
        case PageOpKind::LineStyle:
            if (v[0] != lineType_ || v[1] != lineWidth_ || v[2] != lineColour_) penMade_ = false;
            lineType_ = v[0];
            lineWidth_ = v[1];
            lineColour_ = v[2];
            break;
        case PageOpKind::Fill:
            fillPattern_ = v[0];
            fillColour_ = v[1];
            break;
        case PageOpKind::Frame: frame_ = v[0] != 0; break;
        case PageOpKind::Colour: textColour_ = v[0]; break;
        case PageOpKind::Transparency: transparent_ = v[0] != 0; break;
        case PageOpKind::TextDirection: direction_ = v[0]; break;
        case PageOpKind::Font:
            font_ = {v[0], v[1], v[2], op.text, v[3] != 0, v[4] != 0, v[5], v[6]};
            break;
        case PageOpKind::Line: break;  // gathered above
        case PageOpKind::Ellipse: ellipse(QPointF(v[0], v[1]), v[2], v[3]); break;
        case PageOpKind::Arc: arc(QPointF(v[1], v[2]), v[3], v[4], v[5], v[6]); break;
        case PageOpKind::Picture: {
            const QImage image(op.text);
            if (!image.isNull()) p_.drawImage(QRectF(v[0], v[1], v[2], v[3]), image);
            break;
        }
        case PageOpKind::TextBox: textBox(QRectF(v[0], v[1], v[2], v[3]), op.text); break;
        }
    }

    // The lines gathered since the last other operation, stroked as one path.
    void flushLines() {
        if (lines_.isEmpty()) return;
        setPen();
        p_.drawPath(lines_);
        lines_.clear();
    }

    // The pen of the line settings, made again only when they change: a page of many lines
    // in one style sets one pen object over and over, which the painter sees as no change.
    void setPen() {
        if (lineType_ == 0) {
            p_.setPen(Qt::NoPen);
            return;
        }
        if (!penMade_) {
            const qreal width = std::max<qreal>(lineWidth_, devicePixel_);
            pen_ = QPen(FromRgb(lineColour_), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            QList<qreal> dashes = DashPattern(lineType_);
            if (!dashes.isEmpty()) {
                for (qreal& d : dashes) d /= width;  // Qt counts dashes in pen widths
                pen_.setDashPattern(dashes);
            }
            penMade_ = true;
        }
        p_.setPen(pen_);
        p_.setBrush(Qt::NoBrush);
    }

    void ellipse(QPointF centre, qreal rx, qreal ry) {
        QPainterPath shape;
        shape.addEllipse(centre, rx, ry);
        fill(shape);
        if (frame_) {
            setPen();
            p_.drawPath(shape);
        }
    }

    void arc(QPointF centre, qreal rx, qreal ry, int32_t start, int32_t end) {
        const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
        const qreal from = -start / 100.0;
        qreal sweep = std::fmod(-end / 100.0 - from, 360.0);
        if (sweep <= 0) sweep += 360;
        QPainterPath path;
        path.arcMoveTo(box, from);
        path.arcTo(box, from, sweep);
        setPen();
        p_.drawPath(path);
    }

    void fill(const QPainterPath& shape) {
        if (fillPattern_ <= 0) return;
        const QColor colour = FromRgb(fillColour_);
        if (fillPattern_ == 1) {
            p_.fillPath(shape, colour);
            return;
        }
        // Hatches drawn as lines, 1 mm apart on every device.
        p_.save();
        p_.setClipPath(shape, Qt::IntersectClip);
        p_.setPen(QPen(colour, std::max(HatchWidth, devicePixel_), Qt::SolidLine, Qt::FlatCap));
        const QRectF box = shape.boundingRect() & page_;  // no hatching off the page
        const int style = (fillPattern_ - 2) % 6;  // horizontal, vertical, /, \, cross, diagonal cross
        const bool horizontal = style == 0 || style == 4, vertical = style == 1 || style == 4;
        const bool rising = style == 2 || style == 5, falling = style == 3 || style == 5;
        for (qreal y = box.top(); horizontal && y <= box.bottom(); y += HatchSpacing)
            p_.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        for (qreal x = box.left(); vertical && x <= box.right(); x += HatchSpacing)
            p_.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        const qreal h = box.height();
        for (qreal d = -h; (rising || falling) && d <= box.width(); d += HatchSpacing * M_SQRT2) {
            if (rising) p_.drawLine(QPointF(box.left() + d, box.bottom()), QPointF(box.left() + d + h, box.top()));
            if (falling) p_.drawLine(QPointF(box.left() + d, box.top()), QPointF(box.left() + d + h, box.bottom()));
        }
        p_.restore();
    }

    QPainter& p_;
    qreal devicePixel_;
    QRectF page_;  // the page in the drawing's own units
    int32_t lineType_ = 1, lineWidth_ = 0, lineColour_ = 0;
    QPen pen_;
    bool penMade_ = false;
    int32_t fillPattern_ = 0, fillColour_ = 0;
    int32_t textColour_ = 0;
    bool frame_ = false;
    bool transparent_ = true;
    int32_t direction_ = 0;
    TextFontSetting font_;
    TextBoxPainter text_;
    QPainterPath lines_;
};

}  // namespace

void RenderPage(QPainter& painter, const RecordedPage& page) {
    painter.save();
    painter.translate(page.offsetX, page.offsetY);
    const qreal scale = page.printScale / 100.0;
    painter.scale(scale, scale);
    const QTransform t = painter.combinedTransform();
    const qreal unitsPerPixel = 1 / std::sqrt(std::max(std::fabs(t.determinant()), 1e-12));

    const QRectF visible(-page.offsetX / scale, -page.offsetY / scale, page.form.pageWidth() / scale,
                         page.form.pageHeight() / scale);
    Replayer form(painter, unitsPerPixel, visible);
    form.replay(page.form.ops);
    for (const FormTextObject& object : page.form.textObjects)
        if (object.visible && !object.text.isEmpty())
            form.textBox(QRectF(object.left, object.top, object.width, object.height), object.text);
    Replayer(painter, unitsPerPixel, visible).replay(page.ops);
    painter.restore();
}
