/*
 * Fits each cell's text to its width before the style draws it. Painting and tooltips both start
 * from initStyleOption, so a subclass that changes the text there changes what is measured, drawn
 * and told in the tip.
 */
#include "FittingItemDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QToolTip>

namespace {

QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// The width the style lays the text out in: the text rectangle less its margins on both sides.
double textWidth(const QStyleOptionViewItem& option)
{
    QStyle* style = styleOf(option);
    const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
    // The style keeps this margin free on each side: a text rectangle 60 wide with a metric of 2
    // leaves 60 - 2 * 3 = 54.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    return rect.width() - 2 * margin;
}

QFont sized(const QFont& font, int pixelSize)
{
    QFont f = font;
    f.setPixelSize(pixelSize);
    return f;
}

} // namespace

CellTextFit FittingItemDelegate::fitOf(const QStyleOptionViewItem& option) const
{
    const QFont& font = option.font;
    const int pixelSize = QFontInfo(font).pixelSize();
    const TextAdvance advance = [&](const QString& text, int size) {
        // At its own size the font is measured as it stands, since setting a pixel size on a font
        // given in points can alter its advances.
        return QFontMetricsF(size == pixelSize ? font : sized(font, size)).horizontalAdvance(text);
    };
    return FitCellText(option.text, textWidth(option), pixelSize, advance);
}

void FittingItemDelegate::initFittedOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    initStyleOption(option, index);
    if (!(option->features & QStyleOptionViewItem::HasDisplay) || option->text.isEmpty())
        return;
    const CellTextFit fit = fitOf(*option);
    // The option stays as initStyleOption filled it, so the view's own eliding still applies.
    if (fit.kind == CellTextFit::Kind::TooWide)
        return;
    option->text = fit.shown;
    if (fit.kind == CellTextFit::Kind::Smaller) {
        option->font = sized(option->font, fit.pixelSize);
        option->fontMetrics = QFontMetrics(option->font);
    }
    // What is shown fits: the view never shortens it further.
    option->textElideMode = Qt::ElideNone;
}

void FittingItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initFittedOption(&opt, index);
    // Drawn straight through the style: the base class's paint would call initStyleOption again
    // and undo the fitting.
    styleOf(opt)->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

QString FittingItemDelegate::cellTip(const QStyleOptionViewItem& viewOption, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = viewOption;
    // The unfitted option is needed here, because the tip is judged on and made from the whole
    // text.
    initStyleOption(&opt, index);
    if (opt.text.trimmed().isEmpty() || !fitOf(opt).needsTip())
        return QString();
    return WholeValueTip(opt.text);
}

bool FittingItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    // A tooltip set in the model wins over the cell's own.
    if (event && view && index.isValid() && event->type() == QEvent::ToolTip &&
        !index.data(Qt::ToolTipRole).isValid()) {
        const QString tip = cellTip(option, index);
        if (!tip.isEmpty()) {
            QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
