#pragma once
// How a cell editor takes typing when it opens on a cell: as a desktop grid's cell, it stands for the whole cell
// until the user works inside it, so that what is typed replaces the cell's text.

class QLineEdit;
class QString;
class TypedNumberCheck;

// Selects the editor's whole text and keeps it so until the user works inside the text: a click on the editor
// selects the whole text again (the click chooses the cell); a double click puts the caret where it lands, and from
// the first key typed or committed the editor edits as a text box does. Calling it again on the same editor (a
// floating editor opened on another cell) starts the same way anew.
void ArmCellEditorText(QLineEdit* editor);

// Makes the editor a number cell's: it takes only the keys check takes, as a number box does
// (TypedNumberCheck.h), and rings the bell for a key it refuses.
void SetCellEditorNumbers(QLineEdit* editor, TypedNumberCheck* check);

// Gives the editor the cell's text as the cell holds it, taken by its number check as it stands.
void SetCellEditorText(QLineEdit* editor, const QString& cellText);

// The text an editor leaves in its cell when it closes: what the user typed, settled as its number
// check settles it (a number through its column's pattern); the text as it stands when the editor
// is no number cell's or the user has not typed in it, so a cell only passed through keeps its text.
QString CellEditorLeavesText(const QLineEdit* editor);
