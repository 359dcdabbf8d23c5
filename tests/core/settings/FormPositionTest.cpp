#include "RegSub01.h"
#include "RegistryStore.h"
#include "TempSettingsStore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

class FormPositionTest : public TempSettingsStore {
protected:
    void SetUp() override {
        TempSettingsStore::SetUp();
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        twipsX = 1440.0 / screen->logicalDotsPerInchX();
        screenWidth = screen->geometry().width() * twipsX;
    }
    static void store(const QString& name, const QString& text) {
        SaveRegistryString(ApplicationTitle, QStringLiteral("ＦormPosition"), name, text);
    }
    double twipsX = 15;
    double screenWidth = 0;
};

struct FakeGrid {
    std::vector<double> widths;
    int cols() const { return int(widths.size()); }
    double colWidth(int c) const { return widths[size_t(c)]; }
    void setColWidth(int c, double twips) { widths[size_t(c)] = twips; }
};

}  // namespace

TEST_F(FormPositionTest, PositionsRoundTripInTwips) {
    QWidget saved;
    saved.setGeometry(40, 30, 300, 200);
    SaveFormPosition(&saved, QStringLiteral("frm傾斜List"));
    EXPECT_EQ(GetRegistryString(ApplicationTitle, QStringLiteral("ＦormPosition"), QStringLiteral("frm傾斜ListWidth"), {}),
              QString::number(300 * twipsX));

    QWidget restored;
    restored.resize(100, 100);
    RestoreFormPosition(&restored, QStringLiteral("frm傾斜List"));
    EXPECT_EQ(restored.pos(), saved.pos());
    EXPECT_EQ(restored.size(), saved.size());
}

TEST_F(FormPositionTest, AllFourValuesAreThoseOfTheOuterFrame) {
    // A frame as a window manager draws it: borders of 4 px, a title bar of 26 px.
    const QMargins frame(4, 30, 4, 4);
    const auto saved = WindowFrameMargins;
    WindowFrameMargins = [frame](const QWidget*) { return frame; };
    QWidget window;
    window.setGeometry(104, 130, 300, 200);  // client area; outer frame (100, 100) 308 x 234
    SaveFormPosition(&window, QStringLiteral("frm雨量List"));
    const std::pair<const char*, int> values[] = {{"Left", 100}, {"Top", 100}, {"Width", 308}, {"Height", 234}};
    for (const auto& [value, pixels] : values)
        EXPECT_EQ(GetRegistryString(ApplicationTitle, QStringLiteral("ＦormPosition"),
                                    QStringLiteral("frm雨量List") + QLatin1String(value), {}),
                  QString::number(pixels * twipsX))
            << value;

    QWidget restored;
    restored.resize(50, 50);
    RestoreFormPosition(&restored, QStringLiteral("frm雨量List"));
    EXPECT_EQ(restored.size(), QSize(300, 200));  // the same outer frame
    EXPECT_EQ(restored.pos(), QPoint(100, 100));
    WindowFrameMargins = saved;
}

TEST_F(FormPositionTest, WindowsAreKeptOnTheScreen) {
    store(QStringLiteral("MainLeft"), QStringLiteral("20000"));
    store(QStringLiteral("MainTop"), QStringLiteral("-500"));
    store(QStringLiteral("MainWidth"), QString::number(600 * twipsX));
    QWidget window;
    window.resize(100, 100);
    RestoreFormPosition(&window, QStringLiteral("Main"));
    EXPECT_EQ(window.width(), 600);
    EXPECT_NEAR(window.x() * twipsX, screenWidth - 600 * twipsX, twipsX);
    EXPECT_EQ(window.y(), 0);
}

TEST_F(FormPositionTest, FixedSizeWindowsKeepTheirSizeAndUnstoredOnesAreCentred) {
    store(QStringLiteral("frmDataLineWidth"), QStringLiteral("9000"));
    QWidget fixed;
    fixed.setFixedSize(200, 100);
    RestoreFormPosition(&fixed, QStringLiteral("frmDataLine"));
    EXPECT_EQ(fixed.size(), QSize(200, 100));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(fixed.x(), (screen.width() - 200) / 2, 1);
    EXPECT_NEAR(fixed.y(), (screen.height() - 100) / 2, 1);
}

TEST_F(FormPositionTest, AMinimisedWindowWritesNothing) {
    QWidget window;
    window.setWindowState(Qt::WindowMinimized);
    SaveFormPosition(&window, QStringLiteral("frm歪Input"));
    EXPECT_TRUE(kreg::RegistryStore(kreg::Hive::LocalMachine)
                    .ValueNames(QStringLiteral("SOFTWARE\\Orvalde\\Kestrune\\ＦormPosition"))
                    .isEmpty());
}

TEST_F(FormPositionTest, GridColumnWidthsRoundTripUnderTwoDigitNames) {
    EXPECT_EQ(GridColumnValueName(QStringLiteral("歪一覧"), 7), QStringLiteral("歪一覧_ColNo_07"));
    EXPECT_EQ(GridColumnValueName(QStringLiteral("歪一覧"), 100), QStringLiteral("歪一覧_ColNo_100"));
    FakeGrid saved{{600, 1200.4, 0, 2500}};
    SaveGridColumnWidths(saved, QStringLiteral("傾斜一覧"));
    FakeGrid restored{{1, 1, 1, 1, 777}};
    RestoreGridColumnWidths(restored, QStringLiteral("傾斜一覧"));
    EXPECT_EQ(restored.widths, (std::vector<double>{600, 1200, 0, 2500, 777}));
}
