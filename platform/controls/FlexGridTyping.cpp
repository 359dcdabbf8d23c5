// Keys typed while the grid itself has the focus: each goes to the current cell, as a desktop grid's do; the grid
// never looks for a row by the text typed.

#include "FlexGrid.h"

#include "RefusedKeyBell.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace {

// The text a key types: a printable key pressed without Ctrl, Alt or Meta; empty for any other.
QString typedText(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QString text = key.text();
    for (const QChar c : text)
        if (!c.isPrint())
            return {};
    return text;
}

} // namespace

bool FlexGrid::typeIntoCurrentCell(QEvent* event)
{
    bool commits = true; // a composition an input method only shows is refused without a bell
    if (event->type() == QEvent::KeyPress) {
        if (typedText(*static_cast<QKeyEvent*>(event)).isEmpty())
            return false;
    } else if (event->type() == QEvent::InputMethod) {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        if (input->commitString().isEmpty() && input->preeditString().isEmpty())
            return false;
        commits = !input->commitString().isEmpty();
    } else {
        return false;
    }
    event->accept();
    if (m_row >= 1 && m_row < rows() && cols() > 0 && !m_handingTypingOn) {
        const QScopedValueRollback handing(m_handingTypingOn, true);
        if (!cellIsWhollyVisible(m_row, m_col))
            showCell(m_row, m_col);
        QWidget* before = window()->focusWidget();
        // The view hands a key to the editor it opens; an input method's text is handed on here.
        const bool key = event->type() == QEvent::KeyPress;
        const bool ownEditor = edit(currentIndex(), AnyKeyPressed, key ? event : nullptr);
        if (ownEditor && key)
            return true;
        // Else a startEdit handler may have opened an editor of its own over the cell: the text is its first.
        QWidget* editor = window()->focusWidget();
        if (editor && editor != this && (ownEditor || editor != before) && editor->isVisible()) {
            QCoreApplication::sendEvent(editor, event);
            return true;
        }
    }
    if (commits)
        RingRefusedKeyBell();
    return true;
}

void FlexGrid::inputMethodEvent(QInputMethodEvent* event)
{
    if (!typeIntoCurrentCell(event))
        event->ignore();
}
