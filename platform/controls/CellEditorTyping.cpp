/*
 * Makes a line edit behave as a grid cell's editor. An event filter, one per editor and owned by
 * it, keeps the whole text selected while armed and disarms at the first real key, committed input
 * or left double click. The number functions hold no state here: they find the check again through
 * the editor's validator. SetCellEditorNumbers therefore has to come before SetCellEditorText, or
 * the check is not told the cell's text.
 */
#include "CellEditorTyping.h"

#include "RefusedKeyBell.h"
#include "TypedNumberCheck.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Watches one editor: armed while the user has not yet worked inside its text.
class CellEditorArming : public QObject {
public:
    explicit CellEditorArming(QLineEdit* editor) : QObject(editor), m_editor(editor)
    {
        setObjectName(QStringLiteral("CellEditorArming"));
        editor->installEventFilter(this);
    }

    void arm()
    {
        m_armed = true;
        m_editor->selectAll();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!m_armed)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Meta:
                return false; // a modifier on its own does nothing to the text yet
            default:
                m_armed = false; // the key replaces the selected text, or moves the caret into it
                return false;
            }
        case QEvent::InputMethod:
            // A composition still in progress leaves the editor armed; only committed text counts
            // as typing.
            if (!static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
                m_armed = false;
            return false;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
                return false;
            // Consuming the press keeps the line edit from placing its caret, which would drop the
            // selection.
            m_editor->setFocus(Qt::MouseFocusReason);
            m_editor->selectAll();
            return true;
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            // A move has its held buttons in buttons() and none in button(); a release names its
            // button only in button(). Both are tested, so that no drag can select part of the
            // text.
            return static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton ||
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            m_armed = false;
            // Consumed after placing the caret, since the line edit's own double click would
            // select a word.
            m_editor->setCursorPosition(m_editor->cursorPositionAt(mouse->position().toPoint()));
            return true;
        }
        default:
            return false;
        }
    }

private:
    QLineEdit* m_editor;
    bool m_armed = false;
};

} // namespace

void ArmCellEditorText(QLineEdit* editor)
{
    if (!editor)
        return;
    // Without Q_OBJECT the class cannot be told apart here, so this name must match the one set in
    // the constructor.
    auto* arming = editor->findChild<CellEditorArming*>(QStringLiteral("CellEditorArming"), Qt::FindDirectChildrenOnly);
    if (!arming)
        arming = new CellEditorArming(editor);
    arming->arm();
}

namespace {

TypedNumberCheck* numberCheckOf(const QLineEdit* editor)
{
    return editor ? dynamic_cast<TypedNumberCheck*>(const_cast<QValidator*>(editor->validator())) : nullptr;
}

} // namespace

void SetCellEditorNumbers(QLineEdit* editor, TypedNumberCheck* check)
{
    if (!editor || !check)
        return;
    editor->setValidator(check);
    QObject::connect(editor, &QLineEdit::inputRejected, editor, [] { RingRefusedKeyBell(); });
}

void SetCellEditorText(QLineEdit* editor, const QString& cellText)
{
    if (!editor)
        return;
    if (TypedNumberCheck* check = numberCheckOf(editor))
        check->setWrittenText(cellText); // before the text goes in, so that it counts as taken
    editor->setText(cellText);
}

QString CellEditorLeavesText(const QLineEdit* editor)
{
    if (!editor)
        return {};
    const TypedNumberCheck* check = numberCheckOf(editor);
    // setText() clears isModified(), so only an edit made after the last setText() goes through
    // settled().
    return check && editor->isModified() ? check->settled(editor->text()) : editor->text();
}
