#include "RegSub01.h"

#include "DatabasePasswords.h"
#include "FormPlacement.h"
#include "ProgramSettings.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <optional>

namespace {

const QString SettingsSection = QStringLiteral("Settings");
const QString PositionSection = QStringLiteral("ＦormPosition");  // full-width Ｆ, as stored
const QString DatabaseSection = QStringLiteral("Database");

const QString MasterValue = QStringLiteral("マスタートデータファイル");
const QString RainfallValue = QStringLiteral("雨量データファイル");
const QString CurrentDataValue = QStringLiteral("カレントデータファイル");
const QString InputDigitsValue = QStringLiteral("小数桁数_入力");
const QString ComputedDigitsValue = QStringLiteral("小数桁数_計算");
const QString RoundingValue = QStringLiteral("計算方法");

QString read(const QString& section, const QString& name, const QString& defaultText) {
    return GetRegistryString(ApplicationTitle, section, name, defaultText);
}

void write(const QString& section, const QString& name, const QString& text) {
    SaveRegistryString(ApplicationTitle, section, name, text);
}

// An Integer stored as text: rounded half to even like the classic conversion; text that is
// no number, or out of range, gives the default instead of failing.
int16_t readInteger(const QString& name, int16_t defaultValue) {
    bool ok = false;
    const double value = read(SettingsSection, name, QString::number(defaultValue)).trimmed().toDouble(&ok);
    if (!ok || !(value >= -32768.5 && value < 32767.5)) return defaultValue;
    return int16_t(std::nearbyint(value));
}

bool readBoolean(const QString& name, bool defaultValue) {
    const QString text = read(SettingsSection, name, defaultValue ? QStringLiteral("True") : QStringLiteral("False"))
                             .trimmed();
    if (text.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (text.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number != 0 : defaultValue;
}

// A kept file path, whole: one longer than the system can reach is told at start-up as a file
// that is missing, never forgotten without a word.
QString readPath(const QString& name) { return GetRegistryText(ApplicationTitle, SettingsSection, name, QString()); }

void writePath(const QString& name, const QString& path) {
    write(SettingsSection, name, path);
    if (path.isEmpty()) DeleteRegistryValue(ApplicationTitle, SettingsSection, name);
}

// A Single stored as text; text that is no number gives nothing.
std::optional<double> readSingle(const QString& name) {
    bool ok = false;
    const float value = read(PositionSection, name, QString()).trimmed().toFloat(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return double(value);
}

// A stored size no window can have (beyond the largest a window may be, as a damaged store may
// hold) counts as missing.
std::optional<double> windowSize(std::optional<double> twips, double twipsPerPixel) {
    if (twips && std::abs(*twips / twipsPerPixel) <= QWIDGETSIZE_MAX) return twips;
    return std::nullopt;
}

QString singleText(double value) { return QString::number(double(float(value)), 'g', 7); }

struct TwipsScale {
    double x = 15, y = 15;        // twips per pixel
    double screenWidth = 0, screenHeight = 0;  // twips
};

TwipsScale primaryScreenTwips() {
    TwipsScale s;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return s;
    if (screen->logicalDotsPerInchX() > 0) s.x = 1440.0 / screen->logicalDotsPerInchX();
    if (screen->logicalDotsPerInchY() > 0) s.y = 1440.0 / screen->logicalDotsPerInchY();
    s.screenWidth = screen->geometry().width() * s.x;
    s.screenHeight = screen->geometry().height() * s.y;
    return s;
}

}  // namespace

void LoadDatabasePasswords() {
    DatabasePwd = read(DatabaseSection, QStringLiteral("DatabasePwd"), DefaultDatabasePwd);
    CompactRetryPwd = read(DatabaseSection, QStringLiteral("CompactRetryPwd"), DefaultCompactRetryPwd);
}

void LoadProgramSettings() {
    MasterFilePath = readPath(MasterValue);
    RainfallFilePath = readPath(RainfallValue);
    CurrentDataFilePath = readPath(CurrentDataValue);
    InputDigits = readInteger(InputDigitsValue, 2);
    ComputedDigits = readInteger(ComputedDigitsValue, 3);
    RoundComputedValues = readBoolean(RoundingValue, false);
    LoadDatabasePasswords();
}

void SaveProgramSettings() {
    writePath(MasterValue, MasterFilePath);
    writePath(RainfallValue, RainfallFilePath);
    writePath(CurrentDataValue, CurrentDataFilePath);
    write(SettingsSection, InputDigitsValue, QString::number(InputDigits));
    write(SettingsSection, ComputedDigitsValue, QString::number(ComputedDigits));
    write(SettingsSection, RoundingValue, RoundComputedValues ? QStringLiteral("True") : QStringLiteral("False"));
}

// All four values are those of the outer frame, title bar and borders included.
void SaveFormPosition(const QWidget* window, const QString& name) {
    if (window->isMinimized()) return;
    const TwipsScale s = primaryScreenTwips();
    const QRect outer = OuterFrameOf(window);
    write(PositionSection, name + QStringLiteral("Left"), singleText(outer.x() * s.x));
    write(PositionSection, name + QStringLiteral("Top"), singleText(outer.y() * s.y));
    write(PositionSection, name + QStringLiteral("Width"), singleText(outer.width() * s.x));
    write(PositionSection, name + QStringLiteral("Height"), singleText(outer.height() * s.y));
}

// The stored outer frame is given back, whether or not the window manager has framed the window yet;
// a stored size below the window's smallest opens at its smallest.
void RestoreFormPosition(QWidget* window, const QString& name) {
    if (QLayout* layout = window->layout()) layout->activate();  // the smallest size its client areas give it
    const TwipsScale s = primaryScreenTwips();
    const QRect now = OuterFrameOf(window);
    const QSize smallest = window->minimumSize().grownBy(ExpectedFrameMargins(window));
    const StoredFormPosition stored =
        NoSmallerThan({readSingle(name + QStringLiteral("Left")), readSingle(name + QStringLiteral("Top")),
                       windowSize(readSingle(name + QStringLiteral("Width")), s.x),
                       windowSize(readSingle(name + QStringLiteral("Height")), s.y)},
                      QSizeF(smallest.width() * s.x, smallest.height() * s.y));
    const QRectF nowTwips(now.x() * s.x, now.y() * s.y, now.width() * s.x, now.height() * s.y);
    const QRectF twips = FormPlacement(stored, nowTwips, QSizeF(s.screenWidth, s.screenHeight),
                                       IsSizableWindow(window),
                                       window->isMinimized() || window->isMaximized());
    PlaceOuterFrame(window, QRect(int(std::lround(twips.left() / s.x)), int(std::lround(twips.top() / s.y)),
                                  int(std::lround(twips.width() / s.x)), int(std::lround(twips.height() / s.y))));
}

QString GridColumnValueName(const QString& gridName, int column) {
    return gridName + QStringLiteral("_ColNo_") + QStringLiteral("%1").arg(column, 2, 10, QLatin1Char('0'));
}

qint32 ReadRegistryLong(const QString& section, const QString& valueName, qint32 defaultValue) {
    bool ok = false;
    const double value = read(section, valueName, QString()).trimmed().toDouble(&ok);
    if (!ok || !(value >= -2147483648.5 && value < 2147483647.5)) return defaultValue;
    return qint32(std::nearbyint(value));
}
