/*
 * Checks the round trip between a reference code and a combo box. Filling lists three fixed
 * choices followed by the survey's measurement dates, binding with 1 selects the item for a code,
 * and binding with 0 reads the selected item's code back. Codes 0, 1 and 2 stand for the fixed
 * choices, and a date serial stands for a measurement. The box is filled before it is bound,
 * because the selection is an index into its items.
 */
#include "DateSerial.h"
#include "ReferenceChoice.h"
#include "ReferenceCombo.h"
#include "SurveyBuilder.h"

#include <QComboBox>
#include <QtTest>

class ReferenceComboTest : public QObject {
    Q_OBJECT

private:
    const double midnight = Runtime::DateSerial(2005, 4, 1);
    const double afternoon =
        Runtime::CombineDateTime(Runtime::DateSerial(2005, 4, 1), Runtime::TimeSerial(13, 30, 0));
    // Has to stay below the two dates, since members are initialised in declaration order.
    SurveyRecord survey = MakeSurvey(InclinometerKind, {MakeMeasurement(midnight, ReferenceFirst, {}),
                                                        MakeMeasurement(afternoon, ReferenceFirst, {})});

    QStringList Items(const QComboBox& combo) {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
        return items;
    }

private slots:
    void listsTheChoicesThenEachMeasurementDate() {
        QComboBox combo;
        // A leftover item: filling must clear the box first, or this text would still be in the
        // list.
        combo.addItem(QStringLiteral("old"));
        FillReferenceCombo(survey, InclinometerKind, &combo);
        QCOMPARE(Items(combo), (QStringList{QStringLiteral("初回測定日"), QStringLiteral("前回測定日"),
                                           QStringLiteral("入力"), QStringLiteral("2005/04/01"),
                                           QStringLiteral("2005/04/01 13:30")}));
        FillReferenceCombo(survey, 3, &combo);
        QCOMPARE(combo.count(), 3);
    }

    void showsAndReadsBackTheCode_data() {
        QTest::addColumn<double>("code");
        QTest::addColumn<int>("shownIndex");
        QTest::addColumn<double>("readBack");
        QTest::newRow("first") << 0.0 << 0 << 0.0;
        QTest::newRow("previous") << 1.0 << 1 << 1.0;
        QTest::newRow("typed") << 2.0 << 2 << 2.0;
        QTest::newRow("missing shows first") << MissingValue << 0 << 0.0;
        QTest::newRow("midnight date") << midnight << 3 << midnight;
        QTest::newRow("date with time") << afternoon << 4 << afternoon;
        // 13:30:20 does not equal the listed 13:30, so the first choice is shown and reading back
        // gives 0 instead of the date.
        QTest::newRow("date with seconds matches no item")
            << afternoon + Runtime::TimeSerial(0, 0, 20) << 0 << 0.0;
        QTest::newRow("unknown date") << Runtime::DateSerial(2006, 1, 1) << 0 << 0.0;
    }

    void showsAndReadsBackTheCode() {
        QFETCH(double, code);
        QFETCH(int, shownIndex);
        QFETCH(double, readBack);
        QComboBox combo;
        FillReferenceCombo(survey, InclinometerKind, &combo);
        double shown = code;
        BindReferenceCombo(1, &combo, shown);
        QCOMPARE(combo.currentIndex(), shownIndex);
        // Neither a code nor a listed date, so a read that stores nothing fails below.
        double read = -5;
        BindReferenceCombo(0, &combo, read);
        if (readBack > 2)
            QVERIFY(SameDateTime(read, readBack));
        else
            QCOMPARE(read, readBack);
        // Three fixed items come first and measurements count from 1, so index 4 is measurement 2.
        if (shownIndex >= 3) QCOMPARE(FindReferenceMeasurement(survey, 2, read), shownIndex - 2);
    }
};

QTEST_MAIN(ReferenceComboTest)
#include "ReferenceComboTest.moc"
