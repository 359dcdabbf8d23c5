#include "WindowFrames.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

// Asked of the native window itself: the widget's copy of the frame is renewed only when the window
// moves or is resized, and a window manager may frame a window without either.
QMargins nativeFrame(const QWidget* window) {
    const QWindow* native = window->testAttribute(Qt::WA_WState_Created) ? window->windowHandle() : nullptr;
    return native ? native->frameMargins() : QMargins();
}

WindowFrameSource& frameSource() {
    static WindowFrameSource source = nativeFrame;
    return source;
}

const QString KeeperName = QStringLiteral("WindowFrameKeeper");
constexpr int PollMilliseconds = 10;
constexpr int PollTicks = 300;  // a window manager frames a window within a few tenths of a second
constexpr int SteadyTicks = 3;

// The frames seen in this run, one for sizable windows and one for fixed-size ones (some window
// managers leave the resize handle off the latter).
struct RunFrames {
    std::optional<QMargins> sizable;
    std::optional<QMargins> fixed;
};

RunFrames& runFrames() {
    static RunFrames frames;
    return frames;
}

std::optional<QMargins> runFrameFor(const QWidget* window) {
    const RunFrames& frames = runFrames();
    if (IsSizableWindow(window)) return frames.sizable ? frames.sizable : frames.fixed;
    return frames.fixed ? frames.fixed : frames.sizable;
}

// The frame reported now. Until the window manager has mapped a shown window (its native window is
// exposed) it is still putting the window into its frame, and what is read meanwhile may be a passing
// state: the client area still at the frame's top left with all of the frame to its right and below, or a
// side below zero. That counts as no frame yet; so does a side below zero at any time.
QMargins reportedFrame(const QWidget* window) {
    const QWindow* native = window->windowHandle();
    if (window->isVisible() && !(native && native->isExposed())) return QMargins();
    const QMargins frame = frameSource()(window);
    const bool whole = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return whole ? frame : QMargins();
}

// One window's frame: the last one it had (or the one assumed when it was placed), where its outer
// frame was last, and the outer frame it is still to be put at once the window manager has framed it.
class FrameKeeper : public QObject {
public:
    explicit FrameKeeper(QWidget* window) : QObject(window), m_window(window) {
        setObjectName(KeeperName);
        m_poll.setInterval(PollMilliseconds);
        connect(&m_poll, &QTimer::timeout, this, [this] { tick(); });
        window->installEventFilter(this);
    }

    // A placement made before the window manager framed the window: the outer frame wanted, and the
    // client area last given for it, which only the frame assumed then may have got wrong.
    struct Placement {
        QRect outer;
        QRect client;
        bool byFrame = false;  // placed by the frame's top left, which the window manager keeps
        bool sizeChanged = false, placeChanged = false;  // by the program since, which stands
    };

    std::optional<QMargins> frame;
    std::optional<QPoint> outerTopLeft;
    std::optional<Placement> pending;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window) return false;
        switch (event->type()) {
        case QEvent::Show:
            m_ticks = 0;
            m_steadyTicks = 0;
            look();
            m_poll.start();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            look();
            break;
        case QEvent::Hide:  // sent before the frame goes
            look();
            m_poll.stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Watches a window just shown until its frame has kept the same for a few ticks: a frame read
    // while the window manager is still at work may be off, and the placement is put right again.
    void tick() {
        const std::optional<QMargins> before = frame;
        const bool framed = look();
        m_steadyTicks = framed && before == frame ? m_steadyTicks + 1 : 0;
        if (m_steadyTicks >= SteadyTicks || ++m_ticks > PollTicks) {
            m_poll.stop();
            pending.reset();
        }
    }

    // Takes the frame when the window is framed, and puts a window placed before it was framed
    // where its outer frame belongs; answers whether the window is framed.
    bool look() {
        const QMargins now = reportedFrame(m_window);
        if (now.isNull()) return false;
        frame = now;
        (IsSizableWindow(m_window) ? runFrames().sizable : runFrames().fixed) = now;
        if (pending) {
            // What the program changed since (a size of its own, a place of its own) stays as it is.
            QRect client = m_window->geometry();
            pending->sizeChanged = pending->sizeChanged || client.size() != pending->client.size();
            pending->placeChanged = pending->placeChanged || client.topLeft() != pending->client.topLeft();
            if (IsSizableWindow(m_window) && !pending->sizeChanged) client.setSize(pending->outer.marginsRemoved(now).size());
            if (!pending->byFrame && !pending->placeChanged)
                client.moveTopLeft(pending->outer.topLeft() + QPoint(now.left(), now.top()));
            if (client != m_window->geometry()) {
                pending->client = client;
                m_window->setGeometry(client);
            }
        }
        outerTopLeft = m_window->geometry().topLeft() - QPoint(now.left(), now.top());
        return true;
    }

    QWidget* m_window;
    QTimer m_poll;
    int m_ticks = 0;
    int m_steadyTicks = 0;
};

FrameKeeper* keeperOf(const QWidget* window) {
    return dynamic_cast<FrameKeeper*>(window->findChild<QObject*>(KeeperName, Qt::FindDirectChildrenOnly));
}

}  // namespace

QMargins ExpectedFrameMargins(const QWidget* window) {
    const QMargins now = reportedFrame(window);
    if (!now.isNull()) return now;
    if (const FrameKeeper* keeper = keeperOf(window); keeper && keeper->frame) return *keeper->frame;
    return runFrameFor(window).value_or(QMargins());
}

QRect OuterFrameOf(const QWidget* window) {
    const QMargins now = reportedFrame(window);
    if (!now.isNull()) return window->geometry().marginsAdded(now);
    const QMargins frame = ExpectedFrameMargins(window);
    const QSize outerSize = window->size().grownBy(frame);
    // A window never shown keeps its position as that of its frame's top left.
    if (!window->testAttribute(Qt::WA_WState_Created)) return QRect(window->pos(), outerSize);
    if (const FrameKeeper* keeper = keeperOf(window); keeper && keeper->outerTopLeft)
        return QRect(*keeper->outerTopLeft, outerSize);
    return QRect(window->geometry().topLeft() - QPoint(frame.left(), frame.top()), outerSize);
}

void PlaceOuterFrame(QWidget* window, const QRect& outer) {
    FrameKeeper* keeper = keeperOf(window);
    if (!keeper) keeper = new FrameKeeper(window);
    const QMargins now = reportedFrame(window);
    const QMargins frame = now.isNull() ? ExpectedFrameMargins(window) : now;
    keeper->frame = frame;
    const QSize client = IsSizableWindow(window) ? outer.marginsRemoved(frame).size() : window->size();
    const bool byFrame = !window->testAttribute(Qt::WA_WState_Created);
    if (byFrame) {
        // Not shown yet: the position given is that of the frame's top left.
        window->resize(client);
        window->move(outer.topLeft());
    } else {
        window->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), client));
    }
    keeper->outerTopLeft = outer.topLeft();
    if (now.isNull())
        keeper->pending = FrameKeeper::Placement{outer, window->geometry(), byFrame};
    else
        keeper->pending.reset();
}

bool IsSizableWindow(const QWidget* window) { return window->minimumSize() != window->maximumSize(); }

void SetWindowFrameSource(WindowFrameSource source) {
    frameSource() = source ? std::move(source) : WindowFrameSource(nativeFrame);
    runFrames() = RunFrames{};
}
