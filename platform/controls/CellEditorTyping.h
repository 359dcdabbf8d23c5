#pragma once
// How a cell editor takes typing when it opens on a cell: as a desktop grid's cell, it stands for the whole cell
// until the user works inside it, so that what is typed replaces the cell's text.

class QLineEdit;

// Selects the editor's whole text and keeps it so until the user works inside the text: a click on the editor
// selects the whole text again (the click chooses the cell); a double click puts the caret where it lands, and from
// the first key typed or committed the editor edits as a text box does. Calling it again on the same editor (a
// floating editor opened on another cell) starts the same way anew.
void ArmCellEditorText(QLineEdit* editor);
