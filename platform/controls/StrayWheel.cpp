#include "StrayWheel.h"

#include "CellEditorFocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace {

// Whether the widget is a list box or a spin box (a number box or a date picker), which Qt steps on the wheel.
bool stepsOnTheWheel(const QObject* widget) {
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

class StrayWheelFilter final : public QObject {
public:
    explicit StrayWheelFilter(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!stepsOnTheWheel(watched)) return false;
        auto* control = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Polish) {
            // Qt gives the focus to the control under the wheel before any filter sees the notch: only a click or
            // Tab may give it here.
            if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (event->type() != QEvent::Wheel || CellEditorHost(control)) return false;
        const QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == control || control->isAncestorOf(focus))) return false;
        // Ignored and taken, the notch goes on to the control's parent as a wheel the control left alone.
        event->ignore();
        return true;
    }
};

}  // namespace

QObject* MakeStrayWheel(QObject* layer) { return new StrayWheelFilter(layer); }
