// The keyboard-and-focus layer: installed once, whatever the program builds; each of its rules acts in the windows
// that carry the program's mark and leaves every other dialog, Qt's own and the plain dialogs Qt builds inside them,
// to Qt's own behaviour.

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "ActiveWindow.h"
#include "KeyboardLayer.h"
#include "ModifierButton.h"
#include "NumberBox.h"
#include "NumberSpinBox.h"
#include "OwnSettingsFolder.h"
#include "ProgramWindowMark.h"
#include "WheelTurn.h"

namespace {

QList<QObject*> installedLayers()
{
    return qApp->findChildren<QObject*>(QStringLiteral("KeyboardLayer"), Qt::FindDirectChildrenOnly);
}

// A dialog whose controls were made in another order than they lie, so that Qt's own choices (the next control made)
// differ from the program's (the next place): name on top, the group of b below it, the spin box and a picture
// button that takes no focus side by side below that, ＯＫ (the default button) at the bottom; made in the order
// name, group, b, ＯＫ, spin, picture. The picture button notes the number the spin box gave as it acted.
struct Form {
    explicit Form(QWidget* owner = nullptr, bool marked = true) : window(owner)
    {
        if (marked) MarkProgramWindow(&window);
        auto place = [](QWidget* w, const char* name, QRect where) {
            w->setObjectName(QLatin1String(name));
            w->setGeometry(where);
        };
        place(name, "name", {10, 10, 100, 22});
        place(group, "group", {10, 40, 300, 60});
        place(b, "b", {10, 24, 100, 22});
        place(ok, "ok", {10, 170, 80, 26});
        place(spin, "spin", {10, 120, 100, 22});
        place(picture, "picture", {150, 120, 40, 22});
        ok->setDefault(true);
        spin->setRange(10, 99);
        spin->setValue(30);
        picture->setFocusPolicy(Qt::NoFocus);
        QObject::connect(picture, &QToolButton::clicked, &window, [this] { givenAtClick = spin->value(); });
        window.resize(330, 210);
    }

    QDialog window;
    QLineEdit* name = new QLineEdit(&window);
    QGroupBox* group = new QGroupBox(QStringLiteral("グループ"), &window);
    QLineEdit* b = new QLineEdit(group);
    QPushButton* ok = new QPushButton(QStringLiteral("ＯＫ"), &window);
    NumberSpinBox* spin = new NumberSpinBox(&window);
    QToolButton* picture = new QToolButton(&window);
    int givenAtClick = -1;
};

// What a rule did in a dialog shown by itself (the program's window) or opened from a window of the program.
QString whatTheRuleDid(const QString& rule, QDialog& dialog, Form& form)
{
    if (rule == QLatin1String("focus in sight")) // before any key
        return dialog.testAttribute(Qt::WA_KeyboardFocusChange) ? QStringLiteral("shown at opening")
                                                                : QStringLiteral("shown after a Tab");
    if (rule == QLatin1String("window keys")) {
        form.name->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.name, Qt::Key_Escape);
        return dialog.isVisible() ? QStringLiteral("open") : QStringLiteral("closed");
    }
    if (rule == QLatin1String("focus kept")) {
        form.b->setFocus(Qt::TabFocusReason);
        form.group->hide();
        QCoreApplication::processEvents();
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nowhere");
    }
    if (rule == QLatin1String("stray wheel")) {
        form.name->setFocus(Qt::TabFocusReason);
        TurnWheelOver(form.spin, -1);
        return QStringLiteral("%1 in %2").arg(form.spin->value()).arg(QApplication::focusWidget()->objectName());
    }
    // settled before commands
    form.spin->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.spin, Qt::Key_5);
    QTest::mouseClick(form.picture, Qt::LeftButton);
    return QString::number(form.givenAtClick);
}

// A window of the program with a text box and buttons captioned per modifier: button k reads "通常k" and, held,
// "Shiftk", "Ctrlk" or "Altk".
struct CaptionedWindow {
    explicit CaptionedWindow(int buttons)
    {
        MarkProgramWindow(&window);
        for (int k = 0; k < buttons; ++k) {
            auto* button = new ModifierButton(QStringLiteral("通常%1").arg(k), &window);
            button->setCaptionShift(QStringLiteral("Shift%1").arg(k));
            button->setCaptionCtrl(QStringLiteral("Ctrl%1").arg(k));
            button->setCaptionAlt(QStringLiteral("Alt%1").arg(k));
            button->setCaptionMode(1);
            button->setGeometry(10, 40 + 30 * k, 100, 26);
            this->buttons << button;
        }
        text->setGeometry(10, 10, 100, 22);
        window.resize(200, 60 + 30 * buttons);
    }
    // The captions the buttons show, joined.
    QString captions() const
    {
        QStringList shown;
        for (const ModifierButton* button : buttons) shown << button->text();
        return shown.join(u' ');
    }
    // What every button shows for the modifier named by prefix ("通常", "Shift", "Ctrl", "Alt").
    QString expected(const QString& prefix) const
    {
        QStringList shown;
        for (qsizetype k = 0; k < buttons.size(); ++k) shown << prefix + QString::number(k);
        return shown.join(u' ');
    }

    QDialog window;
    QLineEdit* text = new QLineEdit(&window);
    QList<ModifierButton*> buttons;
};

} // namespace

class KeyboardLayerQTest : public QObject {
    Q_OBJECT
private slots:
    void numberBoxesInstallNothingAndTheLayerIsInstalledOnce();
    void eachRuleActsInTheProgramsWindowsOnly_data();
    void eachRuleActsInTheProgramsWindowsOnly();
    void aQtDialogOpenedFromAProgramWindowKeepsQtsOwnFocusMarks();
    void modifierCaptionsFollowTheKeysOfTheActiveWindowOnly_data();
    void modifierCaptionsFollowTheKeysOfTheActiveWindowOnly();
};

// Number boxes used to install the settling filter as they were made, and each button captioned per modifier a filter
// of its own; now the start-up installs the whole layer, once, and it is the one filter however many buttons there
// are: before it, Shift held in a window of twelve buttons changes no caption.
void KeyboardLayerQTest::numberBoxesInstallNothingAndTheLayerIsInstalledOnce()
{
    {
        Form before;
        NumberBox box(&before.window);
        FormattedNumberBox pattern(&before.window);
        NumberDoubleSpinBox decimal(&before.window);
        QVERIFY(installedLayers().isEmpty());
    }
    // What twelve buttons of an active window show while Shift is held in its text box.
    const auto whileShiftIsHeld = [] {
        CaptionedWindow buttons(12);
        if (!ShowActive(&buttons.window)) return QStringLiteral("the window is not active");
        buttons.text->setFocus();
        QTest::keyPress(buttons.text, Qt::Key_Shift);
        const QString shown = buttons.captions();
        QTest::keyRelease(buttons.text, Qt::Key_Shift);
        return shown == buttons.expected(QStringLiteral("通常")) ? QStringLiteral("normal")
               : shown == buttons.expected(QStringLiteral("Shift")) ? QStringLiteral("Shift")
                                                                     : shown;
    };
    QCOMPARE(whileShiftIsHeld(), QStringLiteral("normal"));
    InstallKeyboardLayer();
    InstallKeyboardLayer();
    Form after;
    NumberBox box(&after.window);
    QCOMPARE(installedLayers().size(), 1);
    QCOMPARE(whileShiftIsHeld(), QStringLiteral("Shift"));
    QCOMPARE(installedLayers().size(), 1);
}

void KeyboardLayerQTest::eachRuleActsInTheProgramsWindowsOnly_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("programWindow"); // else a plain dialog, as Qt builds inside its own, opened from one
    QTest::addColumn<QString>("expected");
    const struct {
        const char* rule;
        const char* inProgramWindow;
        const char* qtsOwn;
    } rules[] = {
        {"focus in sight", "shown at opening", "shown after a Tab"},
        // Escape in a window that holds work and has no cancel button does nothing; a QDialog rejects.
        {"window keys", "open", "closed"},
        // b hidden with its group: the next place that is no button, or Qt's next control made, ＯＫ.
        {"focus kept", "spin", "ok"},
        // 「5」 in a box of 10 to 99 holding 30: settled to 10 before the picture button acts, or Qt's own 30.
        {"settled before commands", "10", "30"},
        // A notch toward the user over the spin box while the focus is in name: nothing, or Qt's own step and focus.
        {"stray wheel", "30 in name", "29 in spin"},
    };
    for (const auto& r : rules) {
        QTest::addRow("%s in a program window", r.rule) << r.rule << true << r.inProgramWindow;
        QTest::addRow("%s in a dialog Qt builds", r.rule) << r.rule << false << r.qtsOwn;
    }
}

void KeyboardLayerQTest::eachRuleActsInTheProgramsWindowsOnly()
{
    QFETCH(QString, rule);
    QFETCH(bool, programWindow);
    QFETCH(QString, expected);
    InstallKeyboardLayer();
    Form owner;
    QVERIFY(ShowActive(&owner.window));
    std::optional<Form> opened;
    Form& form = programWindow ? owner : opened.emplace(&owner.window, false);
    if (!programWindow) QVERIFY(ShowActive(&form.window));
    QCOMPARE(whatTheRuleDid(rule, form.window, form), expected);
}

// Qt's file dialog, opened from a window of the program, is a window of its own without the mark.
void KeyboardLayerQTest::aQtDialogOpenedFromAProgramWindowKeepsQtsOwnFocusMarks()
{
    InstallKeyboardLayer();
    QTemporaryDir settings; // the file dialog's history
    QVERIFY(settings.isValid());
    const OwnSettingsFolder own(settings.path());
    Form owner;
    QVERIFY(ShowActive(&owner.window));
    QFileDialog files(&owner.window);
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    QVERIFY(QTest::qWaitForWindowExposed(&files));
    QVERIFY(!files.testAttribute(Qt::WA_KeyboardFocusChange));
    QCOMPARE(ProgramWindowOf(files.findChild<QLineEdit*>()), nullptr);
    QCOMPARE(ProgramWindowOf(owner.name), &owner.window);
}

void KeyboardLayerQTest::modifierCaptionsFollowTheKeysOfTheActiveWindowOnly_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Shift") << int(Qt::Key_Shift) << "Shift";
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << "Ctrl";
    QTest::newRow("Alt") << int(Qt::Key_Alt) << "Alt";
}

// Two windows of three buttons each: the modifier held in the active one shows its caption on each of its buttons and
// on none of the other's; the same key sent to the window not active changes nothing there; the key let go, or the
// window left for the other while it is held, brings the normal captions back.
void KeyboardLayerQTest::modifierCaptionsFollowTheKeysOfTheActiveWindowOnly()
{
    QFETCH(int, key);
    QFETCH(QString, caption);
    InstallKeyboardLayer();
    const auto modifier = Qt::Key(key);
    CaptionedWindow active(3), other(3);
    const QString normal = QStringLiteral("通常");
    QVERIFY(ShowActive(&other.window));
    QVERIFY(ShowActive(&active.window));
    active.text->setFocus();

    QTest::keyPress(active.text, modifier);
    QCOMPARE(active.captions(), active.expected(caption));
    QCOMPARE(other.captions(), other.expected(normal));
    QTest::keyRelease(active.text, modifier);
    QCOMPARE(active.captions(), active.expected(normal));

    QTest::keyPress(other.text, modifier);
    QCOMPARE(other.captions(), other.expected(normal));
    QTest::keyRelease(other.text, modifier);

    QTest::keyPress(active.text, modifier);
    QCOMPARE(active.captions(), active.expected(caption));
    QVERIFY(ShowActive(&other.window));
    QCOMPARE(active.captions(), active.expected(normal));
    QTest::keyRelease(other.text, modifier);
}

QTEST_MAIN(KeyboardLayerQTest)
#include "KeyboardLayerQTest.moc"
