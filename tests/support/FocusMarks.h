#pragma once
// Whether a user sees which control has the focus: the control is drawn once through a style that notes every
// element it is asked to draw in the focus state (State_HasFocus) of a window that shows its focus
// (State_KeyboardFocusChange), as ShownCells.h notes what a cell draws. A text box whose text is selected must also
// paint the selection in a colour of its own.

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

// The application's style that notes whether a focus mark was drawn: one of the elements the style shows the focus
// with (a focus frame, a button's panel, a text box's frame, a drop-down or spin box, a tab), drawn in the focus state.
// Other elements drawn in that state (a frameless text box, a frame around a view) show nothing of it.
class FocusDrawingNotes : public QProxyStyle {
public:
    FocusDrawingNotes() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect || element == PE_PanelButtonCommand || element == PE_FrameLineEdit)
            note(option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ComboBox || control == CC_SpinBox) note(option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_TabBarTabLabel) note(option);  // its focus frame is drawn inside, past this style
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    bool marked() const { return m_marked; }

private:
    // A mark drawn in the highlight colour of a palette whose highlight is its background shows nothing either.
    void note(const QStyleOption* option) const {
        const QStyle::State focusShown = State_HasFocus | State_KeyboardFocusChange;
        if (option && (option->state & focusShown) == focusShown &&
            option->palette.color(QPalette::Highlight) != option->palette.color(QPalette::Base))
            m_marked = true;
    }
    mutable bool m_marked = false;
};

// The name a fault gives a widget.
inline QString FocusControlName(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// What keeps a user from seeing the focus in window: empty when the control with the focus is drawn with its focus
// mark (and a selected text in a colour of its own); otherwise the control and what it lacks.
inline QString FocusMarkFault(QWidget* window) {
    QWidget* focus = window->focusWidget();
    if (!focus || !focus->isVisible()) return QStringLiteral("no control has the focus");
    if (!focus->hasFocus()) return FocusControlName(focus) + QStringLiteral(": its window is not active");
    QList<QWidget*> parts = focus->findChildren<QWidget*>();
    parts.prepend(focus);
    FocusDrawingNotes notes;
    for (QWidget* part : parts) part->setStyle(&notes);
    focus->grab();
    for (QWidget* part : parts) part->setStyle(nullptr);
    if (!notes.marked()) return FocusControlName(focus) + QStringLiteral(": drawn without a focus mark");
    if (const auto* line = qobject_cast<const QLineEdit*>(focus); line && line->hasSelectedText()) {
        const QPalette& colours = line->palette();
        if (colours.color(QPalette::Highlight) == colours.color(QPalette::Base))
            return FocusControlName(focus) + QStringLiteral(": its selected text is painted as its background");
    }
    return {};
}
