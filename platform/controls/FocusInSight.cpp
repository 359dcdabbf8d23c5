#include "FocusInSight.h"

#include "ProgramWindowMark.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace {

// A window of the program a user works in: not a pop-up list, menu or calendar, which mark their current item
// themselves.
bool isWorkWindow(const QWidget* widget)
{
    return widget && widget->isWindow() && ProgramWindowOf(widget) == widget;
}

// The frame of a text box with the focus, drawn over the edge of the scroll area it follows; the mouse goes through it.
class FocusFrame final : public QWidget {
public:
    FocusFrame()
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("focusFrame"));
    }

    void follow(QAbstractScrollArea* area)
    {
        if (area == m_area) return;
        if (m_area) m_area->removeEventFilter(this);
        m_area = area;
        if (!area) {
            hide();
            setParent(nullptr);
            return;
        }
        setParent(area);
        setGeometry(area->rect());
        area->installEventFilter(this);
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_area) return;
        QPainter painter(this);
        QStyleOptionFrame frame;
        frame.initFrom(m_area);
        frame.palette = QApplication::palette(m_area); // in the program's colours, whatever the area's own
        frame.rect = rect();
        frame.lineWidth = 1;
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_area && event->type() == QEvent::Resize) setGeometry(m_area->rect());
        if (watched == m_area && event->type() == QEvent::ChildAdded) raise();
        return false;
    }

private:
    QPointer<QAbstractScrollArea> m_area;
};

class FocusInSightFilter final : public QObject {
public:
    explicit FocusInSightFilter(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            QAbstractScrollArea* area = FramedForFocus(now);
            if (!m_frame && area) m_frame = new FocusFrame; // the last one went with the area it followed
            if (m_frame) m_frame->follow(area);
        });
    }
    ~FocusInSightFilter() override { delete m_frame.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (isWorkWindow(widget)) widget->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return false;
    }

private:
    QPointer<FocusFrame> m_frame;
};

} // namespace

QAbstractScrollArea* FramedForFocus(QWidget* control)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(control);
    return area && isWorkWindow(area->window()) ? area : nullptr;
}

QObject* MakeFocusInSight(QObject* layer) { return new FocusInSightFilter(layer); }
