/*
 * Draws small pictures with QPainter and keeps them in lists addressed by a 1-based index or by
 * key. Keys and pictures sit in two parallel QLists that grow together in add, so one position
 * serves both, and index 0 stands for a key that is not there. Each list function at the end fills
 * a function-local static on its first call and returns a const reference to it, so callers share
 * one copy. As QPixmap needs a QGuiApplication, that first call must come after the application
 * object exists.
 */
#include "PictureList.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

PictureList::PictureList(QSize imageSize) : m_imageSize(imageSize) {}

void PictureList::add(const QString& key, const QPixmap& picture)
{
    m_keys.append(key);
    m_pictures.append(picture);
}

int PictureList::indexOf(const QString& key) const
{
    // QList answers -1 for a missing key, which becomes 0; a found position moves up by one, so
    // the third key added gives 3. Of a key added twice, the first is found.
    const qsizetype i = m_keys.indexOf(key);
    return i < 0 ? 0 : static_cast<int>(i) + 1;
}

QString PictureList::key(int index) const
{
    return index >= 1 && index <= count() ? m_keys.at(index - 1) : QString();
}

QPixmap PictureList::picture(int index) const
{
    return index >= 1 && index <= count() ? m_pictures.at(index - 1) : QPixmap();
}

// A missing key arrives as index 0, which the range check of the index overload turns into a null
// pixmap.
QPixmap PictureList::picture(const QString& key) const { return picture(indexOf(key)); }

namespace {

QPixmap blank(QSize size, const QColor& fill = Qt::transparent)
{
    QPixmap p(size);
    // A new QPixmap starts with uninitialised pixels, so the fill has to come before any painting.
    p.fill(fill);
    return p;
}

QPixmap linePicture(Qt::PenStyle style)
{
    QPixmap p = blank(QSize(48, 16), Qt::white);
    if (style != Qt::NoPen) {
        QPainter painter(&p);
        // Flat caps end each dash at its own length; square caps would lengthen the dashes and
        // narrow the gaps.
        painter.setPen(QPen(Qt::black, 2, style, Qt::FlatCap));
        painter.drawLine(2, 8, 46, 8);
    }
    return p;
}

QPixmap fillPicture(Qt::BrushStyle style)
{
    QPixmap p = blank(QSize(32, 16), Qt::white);
    QPainter painter(&p);
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(Qt::black, style));
    // With a one-pixel pen drawRect covers one pixel more than the width and height given, so 31
    // by 15 puts the border on the last column and row of the 32 by 16 picture.
    painter.drawRect(0, 0, 31, 15);
    return p;
}

// A small push button face; pressed shows it sunk in.
QPixmap colorButtonPicture(bool pressed)
{
    QPixmap p = blank(QSize(16, 16), QColor(212, 208, 200));
    QPainter painter(&p);
    const QColor light = pressed ? QColor(64, 64, 64) : Qt::white;
    const QColor dark = pressed ? Qt::white : QColor(64, 64, 64);
    painter.setPen(light);
    painter.drawLine(0, 0, 15, 0);
    painter.drawLine(0, 0, 0, 15);
    painter.setPen(dark);
    painter.drawLine(15, 0, 15, 15);
    painter.drawLine(0, 15, 15, 15);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Pressed, the triangle moves one pixel right and down, its tip going from (8, 11) to (9, 12).
    const int d = pressed ? 1 : 0;
    painter.drawPolygon(QPolygonF({QPointF(4 + d, 6 + d), QPointF(12 + d, 6 + d), QPointF(8 + d, 11 + d)}));
    return p;
}

// A key that matches no branch gives a fully transparent picture.
QPixmap toolbarPicture(const QString& key)
{
    QPixmap p = blank(QSize(16, 16));
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    if (key == QLatin1String("New")) {
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygonF({QPointF(3, 1), QPointF(10, 1), QPointF(13, 4), QPointF(13, 15), QPointF(3, 15)}));
    } else if (key == QLatin1String("Open")) {
        painter.setBrush(QColor(240, 200, 80));
        painter.drawRect(1, 5, 13, 9);
        painter.drawLine(1, 5, 4, 2);
        painter.drawLine(4, 2, 8, 2);
    } else if (key == QLatin1String("Save")) {
        painter.setBrush(QColor(60, 90, 180));
        painter.drawRect(1, 1, 14, 14);
        painter.setBrush(Qt::white);
        painter.drawRect(4, 2, 8, 5);
    } else if (key == QLatin1String("Print")) {
        painter.setBrush(Qt::white);
        painter.drawRect(4, 1, 8, 5);
        painter.setBrush(QColor(160, 160, 160));
        painter.drawRect(1, 6, 14, 6);
    } else if (key == QLatin1String("Help")) {
        painter.setBrush(QColor(60, 120, 220));
        painter.drawEllipse(1, 1, 14, 14);
        // The pen turns white only after the ellipse is drawn, so its outline stays black.
        painter.setPen(Qt::white);
        QFont f = painter.font();
        f.setPixelSize(11);
        f.setBold(true);
        painter.setFont(f);
        painter.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
    }
    return p;
}

} // namespace

const PictureList& imlLineType()
{
    static const PictureList list = [] {
        PictureList l(QSize(48, 16));
        l.add(QStringLiteral("LineNone"), linePicture(Qt::NoPen));
        l.add(QStringLiteral("LineSolid"), linePicture(Qt::SolidLine));
        l.add(QStringLiteral("LineDash"), linePicture(Qt::DashLine));
        l.add(QStringLiteral("LineDot"), linePicture(Qt::DotLine));
        l.add(QStringLiteral("LineDashDot"), linePicture(Qt::DashDotLine));
        l.add(QStringLiteral("LineDashDotDot"), linePicture(Qt::DashDotDotLine));
        return l;
    }();
    return list;
}

const PictureList& imlfillType()
{
    static const PictureList list = [] {
        PictureList l(QSize(32, 16));
        // The order fixes the keys: Fill0 is solid at index 1, Fill7 the diagonal cross at index
        // 8.
        const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,   Qt::VerPattern,
                                         Qt::FDiagPattern, Qt::BDiagPattern,    Qt::CrossPattern, Qt::DiagCrossPattern};
        int n = 0;
        for (Qt::BrushStyle s : styles)
            l.add(QStringLiteral("Fill%1").arg(n++), fillPicture(s));
        return l;
    }();
    return list;
}

const PictureList& imlImage16()
{
    static const PictureList list = [] {
        PictureList l(QSize(16, 16));
        l.add(QStringLiteral("ColorBtnUP"), colorButtonPicture(false));
        l.add(QStringLiteral("ColorBtnDown"), colorButtonPicture(true));
        return l;
    }();
    return list;
}

const PictureList& imlToolbarIcons()
{
    static const PictureList list = [] {
        PictureList l(QSize(16, 16));
        for (const char* key : {"New", "Open", "Save", "Print", "Help"})
            l.add(QString::fromLatin1(key), toolbarPicture(QString::fromLatin1(key)));
        return l;
    }();
    return list;
}
