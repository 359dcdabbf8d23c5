#pragma once
// What a user sees cut or crossed in a window as it opens: a control or caption under a group
// box's title or border, a control across a frame's border or rule, controls on top of one
// another, a control running out of its parent, a caption wider than its control.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

namespace layout_faults {

inline QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A plain frame drawn as a box or a rule, or an empty label drawn as a box behind captions
// (labels and views are frames too, but draw their own contents).
inline bool isRuleOrBox(const QWidget* w)
{
    const auto* frame = qobject_cast<const QFrame*>(w);
    if (!frame || frame->frameShape() == QFrame::NoFrame) return false;
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text().isEmpty() && label->pixmap().isNull();
    return frame->metaObject() == &QFrame::staticMetaObject;
}

// A widget that only holds others; composite controls (grids, boxes, views) lay out their own parts.
inline bool isContainer(const QWidget* w)
{
    const QMetaObject* type = w->metaObject();
    return qobject_cast<const QGroupBox*>(w) || type == &QWidget::staticMetaObject ||
           type == &QFrame::staticMetaObject || type->className() == QByteArrayLiteral("QStackedWidget") ||
           type->className() == QByteArrayLiteral("QTabWidget");
}

inline QRect groupBoxContents(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
}

// The width a caption needs on one line, mnemonic marks left out.
inline int captionWidth(const QWidget* w, QString text)
{
    text.remove(QLatin1Char('&'));
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    return widest;
}

inline int captionHeight(const QWidget* w, const QString& text)
{
    return w->fontMetrics().height() * int(text.count(QLatin1Char('\n')) + 1);
}

// The caption of a control that cannot show all of it, with the width it needs.
inline QString cutCaption(const QWidget* w)
{
    QString text;
    int room = w->width();
    int roomHeight = w->height();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            Qt::mightBeRichText(label->text()))
            return {};
        text = label->text();
        room = label->contentsRect().width() - 2 * label->margin() - label->indent();
        roomHeight = label->contentsRect().height();
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const auto* button = static_cast<const QAbstractButton*>(w);
        text = button->text();
        const bool check = qobject_cast<const QCheckBox*>(w) != nullptr;
        room -= w->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                        nullptr, w) +
                w->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                        nullptr, w);
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        text = button->text();
        room -= 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        if (!button->icon().isNull()) room -= button->iconSize().width() + 4;
    }
    if (text.isEmpty()) return {};
    const int needed = captionWidth(w, text);
    if (needed > room) return QStringLiteral("%1 \"%2\" is cut: needs %3 px, has %4").arg(nameOf(w), text).arg(needed).arg(room);
    if (captionHeight(w, text) > roomHeight + 2)
        return QStringLiteral("%1 \"%2\" is cut: needs %3 px high, has %4")
            .arg(nameOf(w), text)
            .arg(captionHeight(w, text))
            .arg(roomHeight);
    return {};
}

// The part of a control a user sees: a plain label without a frame is only its text; an empty
// one shows nothing.
inline QRect shownRect(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->frameShape() != QFrame::NoFrame || label->wordWrap() || !label->pixmap().isNull())
        return w->geometry();
    if (label->text().trimmed().isEmpty() || Qt::mightBeRichText(label->text())) return {};
    const QRect box = label->contentsRect();
    const int width = std::min(captionWidth(label, label->text()), box.width());
    const int height = std::min(captionHeight(label, label->text()), box.height());
    const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(), QSize(width, height), box);
    return text.translated(w->pos());
}

inline bool isRule(const QWidget* w)
{
    const auto* frame = qobject_cast<const QFrame*>(w);
    return isRuleOrBox(w) && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine ||
                              std::min(w->width(), w->height()) <= 6);  // a box drawn thin as a rule
}

// Two labels of one text drawn a pixel or two apart: one caption with its shadow.
inline bool isShadowPair(const QWidget* a, const QWidget* b)
{
    const auto* la = qobject_cast<const QLabel*>(a);
    const auto* lb = qobject_cast<const QLabel*>(b);
    return la && lb && la->text() == lb->text() && (a->pos() - b->pos()).manhattanLength() <= 4;
}

inline void collect(const QWidget* parent, QStringList& faults)
{
    QList<const QWidget*> children;
    for (const QObject* o : parent->children())
        if (const auto* w = qobject_cast<const QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(parent))
            children << w;
    const QRect room = parent->rect();
    const auto* group = qobject_cast<const QGroupBox*>(parent);
    const QRect contents = group ? groupBoxContents(group) : QRect();
    for (const QWidget* w : children) {
        const QRect r = shownRect(w);
        if (r.isEmpty()) continue;
        if (!room.contains(r) && !isRule(w))
            faults << QStringLiteral("%1 runs out of %2").arg(nameOf(w), nameOf(parent));
        else if (group && !contents.contains(r))
            faults << QStringLiteral("%1 at %7, %8 to %9, %10 crosses the title or border of %2 (inside: %3, %4 to %5, %6)")
                          .arg(nameOf(w), nameOf(parent))
                          .arg(contents.left())
                          .arg(contents.top())
                          .arg(contents.right())
                          .arg(contents.bottom())
                          .arg(r.left())
                          .arg(r.top())
                          .arg(r.right())
                          .arg(r.bottom());
        if (const QString cut = cutCaption(w); !cut.isEmpty()) faults << cut;
    }
    for (qsizetype i = 0; i < children.size(); ++i) {
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            const QWidget* a = children[i];
            const QWidget* b = children[j];
            const QRect ra = shownRect(a), rb = shownRect(b);
            const QRect common = ra.intersected(rb);
            // Boxes drawn side by side may share their border line.
            if (common.isEmpty() || std::min(common.width(), common.height()) <= 2 || isShadowPair(a, b)) continue;
            // A box or group drawn round a control is fine when the control sits inside its border.
            for (auto [outer, inner] : {std::pair{a, b}, std::pair{b, a}}) {
                const QRect ro = outer->geometry(), ri = shownRect(inner);
                if (isRuleOrBox(outer)) {
                    const auto* frame = static_cast<const QFrame*>(outer);
                    const QRect inside = frame->contentsRect().translated(ro.topLeft());
                    const bool rule = isRule(frame);
                    if (rule || (!inside.contains(ri) && !ri.contains(ro)))
                        faults << QStringLiteral("%1 crosses the border of %2").arg(nameOf(inner), nameOf(outer));
                    goto next;
                }
                if (qobject_cast<const QGroupBox*>(outer)) {
                    if (!ro.contains(ri) || !groupBoxContents(static_cast<const QGroupBox*>(outer))
                                                 .translated(ro.topLeft())
                                                 .contains(ri))
                        faults << QStringLiteral("%1 crosses %2").arg(nameOf(inner), nameOf(outer));
                    goto next;
                }
            }
            faults << QStringLiteral("%1 and %2 overlap").arg(nameOf(a), nameOf(b));
        next:;
        }
    }
    for (const QWidget* w : children)
        if (isContainer(w)) collect(w, faults);
}

} // namespace layout_faults

// Every fault of a shown window and of all its children; empty when nothing is cut or crossed.
inline QStringList LayoutFaults(const QWidget* window)
{
    QStringList faults;
    layout_faults::collect(window, faults);
    return faults;
}
