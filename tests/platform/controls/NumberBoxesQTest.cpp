// Every kind of number box with a range or a pattern, typed into with real keys: left, it shows the
// number it gives; a key it refuses leaves its text and rings the bell; a command started while it
// holds the focus (a button that takes no focus, Enter, a shortcut, a menu) finds it settled; entered
// by Tab or Shift+Tab, or holding the focus when its window comes back, its whole text is selected,
// while a click keeps the click's cursor place.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "KeyboardLayer.h"
#include "NumberBox.h"
#include "NumberSpinBox.h"
#include "ProgramWindowMark.h"
#include "RefusedKeyBell.h"
#include "TypedText.h"

namespace {

int rings = 0;
void countRing() { ++rings; }

// A dialog of the program holding one box of the kind named, a line edit before it and a button after it, so that
// Tab and Shift+Tab enter the box and leave it. Its commands (the default button ＯＫ, a picture
// button that takes no focus, and 保存 in its menu, also on Ctrl+S) record what the box showed, and
// gave, as they acted.
struct BoxWindow {
    QDialog window;
    QMenuBar* bar = new QMenuBar(&window);
    QMenu* menu = bar->addMenu(QStringLiteral("ファイル(&F)"));
    QAction* save = menu->addAction(QStringLiteral("保存(&S)"));
    QLineEdit* before = new QLineEdit(&window);
    QWidget* box = nullptr;
    QPushButton* after = new QPushButton(QStringLiteral("ＯＫ"), &window);
    QToolButton* picture = new QToolButton(&window);
    QStringList shownWhenActed;
    QList<double> valueWhenActed;

    explicit BoxWindow(const QString& kind)
    {
        MarkProgramWindow(&window);
        if (kind == QLatin1String("ranged")) {
            auto* ranged = new NumberBox(&window);
            ranged->setValidator(new NumberValidator(0.01, 100, 2, ranged));
            ranged->setText(QStringLiteral("1.00"));
            box = ranged;
        } else if (kind == QLatin1String("pattern")) {
            auto* pattern = new FormattedNumberBox(&window);
            pattern->setFormatString(QStringLiteral("######0.00"));
            pattern->setText(QStringLiteral("1.00"));
            box = pattern;
        } else if (kind == QLatin1String("spin")) {
            auto* spin = new NumberSpinBox(&window);
            spin->setRange(10, 99);
            spin->setValue(30);
            box = spin;
        } else {
            auto* spin = new NumberDoubleSpinBox(&window);
            spin->setRange(1, 10);
            spin->setDecimals(1);
            spin->setValue(3.5);
            box = spin;
        }
        bar->setGeometry(0, 0, 200, 25);
        before->move(0, 30);
        box->move(0, 60);
        after->move(0, 90);
        picture->move(0, 120);
        picture->setText(QStringLiteral("保存"));
        after->setDefault(true);
        save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        QWidget::setTabOrder(before, box);
        QWidget::setTabOrder(box, after);
        const auto record = [this] {
            shownWhenActed << edit()->text();
            valueWhenActed << value();
        };
        QObject::connect(after, &QPushButton::clicked, &window, record);
        QObject::connect(picture, &QToolButton::clicked, &window, record);
        QObject::connect(save, &QAction::triggered, &window, record);
    }

    // The box's line edit: the box itself, or the one inside a spin box.
    QLineEdit* edit() const
    {
        if (auto* line = qobject_cast<QLineEdit*>(box)) return line;
        return box->findChild<QLineEdit*>();
    }
    double value() const
    {
        if (auto* n = qobject_cast<NumberBox*>(box)) return n->value();
        if (auto* f = qobject_cast<FormattedNumberBox*>(box)) return f->value();
        if (auto* s = qobject_cast<QSpinBox*>(box)) return s->value();
        return qobject_cast<QDoubleSpinBox*>(box)->value();
    }
    bool show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
    // Shows the window and enters the box by Tab from the line edit before it: the box has the focus.
    bool showAndTabIn()
    {
        if (!show()) return false;
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        return box->hasFocus();
    }
};

}  // namespace

class NumberBoxesQTest : public QObject {
    Q_OBJECT
private slots:
    // The program's locale, whose digit grouping takes a comma.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        InstallKeyboardLayer();  // as the program starts
    }
    void init()
    {
        rings = 0;
        SetRefusedKeyBell(countRing);
    }
    void cleanup() { SetRefusedKeyBell(nullptr); }

    void aBoxLeftShowsTheNumberItGives_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");  // key by key, over the whole text entered by Tab
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("refused");  // keys refused on the way, each with the bell
        QTest::newRow("ranged, below") << "ranged" << "0" << "0.01" << 0.01 << 0;
        QTest::newRow("ranged, above") << "ranged" << "150" << "100.00" << 100.0 << 0;
        QTest::newRow("ranged, empty") << "ranged" << "" << "0.01" << 0.01 << 0;
        QTest::newRow("ranged, full width") << "ranged" << "１２．５" << "12.50" << 12.5 << 0;
        QTest::newRow("ranged, commas") << "ranged" << "1,2.5，" << "12.50" << 12.5 << 2;
        QTest::newRow("pattern, a number through its pattern") << "pattern" << "12.346" << "12.35" << 12.35 << 0;
        QTest::newRow("pattern, full width") << "pattern" << "１２" << "12.00" << 12.0 << 0;
        QTest::newRow("pattern, empty stays empty") << "pattern" << "" << "" << 0.0 << 0;
        QTest::newRow("pattern, NP in full-width lower case") << "pattern" << "ｎｐ" << "NP" << 0.0 << 0;
        QTest::newRow("pattern, the dash") << "pattern" << "-" << "－" << 0.0 << 0;
        QTest::newRow("pattern, commas") << "pattern" << "1,2，5" << "125.00" << 125.0 << 2;
        QTest::newRow("spin, below") << "spin" << "5" << "10" << 10.0 << 0;
        QTest::newRow("spin, empty") << "spin" << "" << "10" << 10.0 << 0;
        QTest::newRow("spin, full width") << "spin" << "４５" << "45" << 45.0 << 0;
        QTest::newRow("decimal spin, below") << "decimal spin" << "0.5" << "1.0" << 1.0 << 0;
        QTest::newRow("decimal spin, empty") << "decimal spin" << "" << "1.0" << 1.0 << 0;
    }
    void aBoxLeftShowsTheNumberItGives()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, value);
        QFETCH(int, refused);
        BoxWindow w(kind);
        QVERIFY(w.showAndTabIn());
        QTest::keyClick(w.edit(), Qt::Key_Delete);  // the whole text, selected by Tab
        typeKeys(w.edit(), typed);
        QTest::keyClick(w.edit(), Qt::Key_Tab);
        QVERIFY(w.after->hasFocus());
        QCOMPARE(w.edit()->text(), shown);
        QCOMPARE(w.value(), value);
        QCOMPARE(rings, refused);
    }

    void aRefusedKeyLeavesTheTextAndRings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refused");  // typed at the end of the box's text, one key each
        QTest::newRow("ranged: a third decimal, letters, a sign, commas") << "ranged" << "5ａx-,，";
        QTest::newRow("pattern: letters, an exponent, commas, a second point") << "pattern" << "xｂe,，.";
        QTest::newRow("spin: beyond 99, a letter, a comma") << "spin" << "0a,";
        QTest::newRow("decimal spin: a second decimal, a letter, a comma") << "decimal spin" << "5x,";
    }
    void aRefusedKeyLeavesTheTextAndRings()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refused);
        BoxWindow w(kind);
        QVERIFY(w.show());
        QLineEdit* edit = w.edit();
        QTest::mouseClick(edit, Qt::LeftButton, {}, characterPoint(edit, int(edit->text().size())));
        QVERIFY(w.box->hasFocus());
        const QString before = edit->text();
        int expected = 0;
        for (QChar c : refused) {
            typeKeys(edit, QString(c));
            QCOMPARE(edit->text(), before);
            QCOMPARE(rings, ++expected);
        }
    }

    // A command that acts while the box holds the focus finds it settled, whatever starts it.
    void aCommandFindsTheFocusedBoxSettled_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");  // over the whole text entered by Tab
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        const struct {
            const char* kind;
            const char* typed;
            const char* shown;
            double value;
        } boxes[] = {{"ranged", "0", "0.01", 0.01},
                     {"pattern", "2.456", "2.46", 2.46},
                     {"spin", "5", "10", 10},
                     {"decimal spin", "0.5", "1.0", 1}};
        for (const auto& b : boxes)
            for (const char* trigger :
                 {"picture button", "default button by Enter", "shortcut", "menu by mouse", "menu by keys"})
                QTest::addRow("%s, %s", b.kind, trigger) << b.kind << b.typed << trigger << b.shown << b.value;
    }
    void aCommandFindsTheFocusedBoxSettled()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, trigger);
        QFETCH(QString, shown);
        QFETCH(double, value);
        BoxWindow w(kind);
        QVERIFY(w.showAndTabIn());
        typeKeys(w.edit(), typed);
        if (trigger == QLatin1String("picture button")) {
            QTest::mouseClick(w.picture, Qt::LeftButton);
        } else if (trigger == QLatin1String("default button by Enter")) {
            QTest::keyClick(w.box, Qt::Key_Return);
        } else if (trigger == QLatin1String("shortcut")) {
            QTest::keyClick(w.box, Qt::Key_S, Qt::ControlModifier);
        } else if (trigger == QLatin1String("menu by mouse")) {
            QTest::mouseClick(w.bar, Qt::LeftButton, {}, w.bar->actionGeometry(w.menu->menuAction()).center());
            QTRY_VERIFY(w.menu->isVisible());
            QTest::mouseClick(w.menu, Qt::LeftButton, {}, w.menu->actionGeometry(w.save).center());
        } else {
            QTest::keyClick(w.box, Qt::Key_F, Qt::AltModifier);
            QTRY_VERIFY(w.menu->isVisible());
            QTest::keyClick(w.menu, Qt::Key_S);
        }
        QCOMPARE(w.shownWhenActed, QStringList{shown});
        QCOMPARE(w.valueWhenActed, QList<double>{value});
        QTRY_VERIFY(w.box->hasFocus());  // the focus is still in the box
        QTest::keyClick(w.edit(), Qt::Key_Tab);
        QCOMPARE(w.edit()->text(), shown);  // and leaving it changes nothing
        QCOMPARE(rings, 0);
    }

    void tabSelectsTheWholeTextAndAClickKeepsItsPlace_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"ranged", "pattern", "spin", "decimal spin"}) QTest::newRow(kind) << kind;
    }
    void tabSelectsTheWholeTextAndAClickKeepsItsPlace()
    {
        QFETCH(QString, kind);
        BoxWindow w(kind);
        QVERIFY(w.show());
        QLineEdit* edit = w.edit();
        const QString text = edit->text();
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        QCOMPARE(edit->selectedText(), text);
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::keyClick(w.after, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(w.box->hasFocus());
        QCOMPARE(edit->selectedText(), text);
        QTest::keyClick(edit, Qt::Key_Tab);
        const QPoint click = characterPoint(edit, 1);
        QTest::mouseClick(edit, Qt::LeftButton, {}, click);
        QVERIFY(w.box->hasFocus());
        QCOMPARE(edit->selectedText(), QString());
        QCOMPARE(edit->cursorPosition(), edit->cursorPositionAt(click));
        QVERIFY(edit->cursorPosition() > 0 && edit->cursorPosition() < text.size());
        // Another window in front and this one back: the box holding the focus has its text selected.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(w.box->hasFocus());
        QCOMPARE(edit->selectedText(), text);
    }
};

QTEST_MAIN(NumberBoxesQTest)
#include "NumberBoxesQTest.moc"
