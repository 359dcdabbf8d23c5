#pragma once
// Steps taken with the mouse and the keyboard: the main window shown to start from, and for a
// scripted run (ScriptedChildren) a child window shown and active, the site list's first survey
// opened, and the header dialog's point renamed.

#include "SurveyWorld.h"

#include "FlexGrid.h"
#include "TypedText.h"
#include "frmMain.h"
#include "frm傾斜Detail.h"
#include "frm傾斜List.h"
#include "ui_frm傾斜Detail.h"
#include "ui_frm傾斜List.h"

#include <QLineEdit>

#include <memory>

// The main window on the world's files, shown and active; null when it does not become active.
inline std::unique_ptr<frmMain> ShownMainWindow() {
    auto main = std::make_unique<frmMain>();
    main->RefreshMainWindow();
    main->show();
    main->activateWindow();
    return QTest::qWaitForWindowActive(main.get()) ? std::move(main) : nullptr;
}

// The child shown as the window class it must be and exposed; null when it is another.
template <typename Window>
Window* ShownChild(QDialog* child) {
    auto* window = as<Window>(child);
    if (!window) return nullptr;
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// The site list's first survey chosen by a click on its row, and opened by a click on OK.
inline void OpenFirstSurveyByClicks(QDialog* child) {
    auto* list = ShownChild<frm傾斜List>(child);
    QVERIFY(list);
    FlexGrid* grid = list->ui().grid観測地域;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
    QCOMPARE(grid->row(), 1);
    QTest::mouseClick(list->ui().cmdOK, Qt::LeftButton);
}

// The header dialog: its point name selected and typed over, then OK.
inline void RenamePointByTyping(QDialog* child, const QString& point) {
    auto* dialog = ShownChild<frm傾斜Detail>(child);
    QVERIFY(dialog);
    QLineEdit* edit = dialog->ui().txt測点名;
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    typeText(edit, point);
    QCOMPARE(edit->text(), point);
    QTest::mouseClick(dialog->ui().cmdOK, Qt::LeftButton);
}
