/*
 * Decides whether a window can be made translucent, turns the stored settings into window-style
 * and layered-attribute calls, and puts the operating-system data into words. Veiling and
 * unveiling both start with CheckToMake, which relies on the version record that ReadOSVersion
 * fetches once and keeps. Target window, key colour and alpha are worked out during the call, so a
 * changed setting reaches the window only with the next MakeVeil. The setters raise
 * settingsChanged_, while loading or resetting the settings lowers it.
 */
#include "VeilController.h"

#include <algorithm>
#include <cmath>

namespace fadeveil {

namespace {

// The text of a fixed-size, NUL-terminated character field up to its first NUL.
QString TrimAtNul(const std::array<char, 128>& field) {
    // Without a NUL, end is field.end() and all 128 bytes are taken; the explicit length keeps the
    // conversion inside the array.
    const auto end = std::find(field.begin(), field.end(), '\0');
    return QString::fromLocal8Bit(field.data(), end - field.begin());
}

}  // namespace

QString ErrorDetail(std::int32_t pErrorCode) {
    switch (pErrorCode) {
    case VeilSystemUnsupported: return QStringLiteral("このﾊﾞｰｼﾞｮﾝのWindowsでは動作しません。");
    case VeilTooFewColors: return QStringLiteral("画面の色数が足りません。");
    case VeilStyleFailed: return QStringLiteral("Windowｽﾀｲﾙの変更に失敗しました。");
    case VeilAttributesFailed: return QStringLiteral("ﾚｲﾔｰﾄﾞWindow属性の設定に失敗しました。");
    case VeilRedrawFailed: return QStringLiteral("Windowのﾘﾌﾚｯｼｭに失敗しました。");
    // A new result code needs its own case above, or callers get an empty text for it.
    default: return {};
    }
}

std::uint8_t AlphaForRate(std::int32_t rate) {
    const std::int32_t scaled = std::clamp(rate, 0, 100) * 255;
    // The remainder decides the rounding: 75 gives 19125, so 191 rest 25 and alpha 191; 50 gives
    // 127 rest 50, and the odd 127 goes up to 128; 30 gives 76 rest 50 and stays at 76.
    std::int32_t alpha = scaled / 100;
    const std::int32_t rest = scaled % 100;
    if (rest > 50 || (rest == 50 && alpha % 2 == 1)) ++alpha;
    return static_cast<std::uint8_t>(alpha);
}

VeilController::VeilController(VeilSystem& system, std::function<WindowHandle()> holdingWindow)
    : system_(system), holdingWindow_(std::move(holdingWindow)) {}

void VeilController::SetVeilMethod(std::int32_t method) {
    settings_.VeilMethod = method;
    settingsChanged_ = true;
}

void VeilController::SetOpaqueRate(std::int32_t rate) {
    if (rate < 0 || rate > 100) return;
    settings_.OpaqueRate = rate;
    settingsChanged_ = true;
}

void VeilController::SetColorKey(std::int32_t key) {
    settings_.ColorKey = key;
    settingsChanged_ = true;
}

// Resolves a stored 0 to the holding window's handle, or to 0 if no callback was given, so the
// result can differ from the stored setting.
WindowHandle VeilController::TargetWindow() const {
    if (settings_.TargetWindow != 0) return settings_.TargetWindow;
    return holdingWindow_ ? holdingWindow_() : 0;
}

void VeilController::SetTargetWindow(WindowHandle window) {
    if (!userMode_) return;
    settings_.TargetWindow = window;
    settingsChanged_ = true;
}

void VeilController::ReadOSVersion() {
    // The record and its four texts are filled on first use and then kept; the outcome for an
    // unknown platform is kept as well.
    if (versionRead_) return;
    version_ = OSVersionRecord{};
    version_.size = OSVersionRecord::RecordSize;
    system_.getVersionEx(version_);
    const QString versionText = QString::number(version_.majorVersion) + QLatin1Char('.') +
                                QString::number(version_.minorVersion);
    switch (version_.platformId) {
    case PlatformWin32s:
        platformText_ = QStringLiteral("Windows 3.1");
        versionText_ = versionText;
        buildText_.clear();
        servicePackText_.clear();
        break;
    case PlatformWindows9x: {
        const std::uint32_t minor = version_.minorVersion;
        platformText_ = QStringLiteral("Windows ") +
                        (minor <= 9 ? QStringLiteral("95") : minor == 10 ? QStringLiteral("98") : QStringLiteral("9x"));
        versionText_ = versionText;
        // Windows 9x packs the version into the high word of the build number, so only low bits
        // count: 0x040A08AE gives 2222.
        buildText_ = QString::number(version_.buildNumber & 0x7FFF);
        servicePackText_ = TrimAtNul(version_.servicePack);
        break;
    }
    case PlatformWindowsNT:
        platformText_ = QStringLiteral("Windows NT");
        versionText_ = versionText;
        buildText_ = QString::number(version_.buildNumber);
        servicePackText_ = TrimAtNul(version_.servicePack);
        break;
    default:
        platformText_ = QStringLiteral("unknown");
        versionText_.clear();
        buildText_.clear();
        servicePackText_.clear();
        break;
    }
    versionRead_ = true;
}

QString VeilController::OSPlatform() {
    ReadOSVersion();
    return platformText_;
}

QString VeilController::OSVersion() {
    ReadOSVersion();
    return versionText_;
}

QString VeilController::OSBuild() {
    ReadOSVersion();
    return buildText_;
}

QString VeilController::OSServicePack() {
    ReadOSVersion();
    return servicePackText_;
}

double VeilController::ScreenColors() {
    const int bits = system_.deviceCaps(BitsPixel);
    const int planes = system_.deviceCaps(Planes);
    // One plane of 16 bits gives 65536; one of 32 bits gives 4294967296, which no longer fits a
    // 32-bit integer but is exact in a double.
    return std::ldexp(static_cast<double>(planes), bits);
}

std::int32_t VeilController::CheckToMake() {
    // version_ is all zero until this has run, and a zero platform would read as PlatformWin32s.
    ReadOSVersion();
    // Unlike the version, the screen is asked at each check, so a changed colour depth counts at
    // once.
    if (version_.platformId == PlatformWindowsNT && version_.majorVersion >= 5)
        return ScreenColors() >= 65536.0 ? VeilOk : VeilTooFewColors;
    return VeilSystemUnsupported;
}

std::uint32_t VeilController::KeyColor() {
    if (settings_.ColorKey >= 0) return static_cast<std::uint32_t>(settings_.ColorKey);
    // Only the low byte of a negative key names the system colour: 0x80000005, negative as a
    // 32-bit integer, asks for index 5.
    return system_.sysColor(settings_.ColorKey & 0xFF);
}

std::int32_t VeilController::MakeVeil() {
    if (const std::int32_t check = CheckToMake(); check != VeilOk) return check;
    const std::uint32_t key = KeyColor();
    std::uint32_t flags = 0;
    switch (settings_.VeilMethod) {
    // Leaves before the window is touched, so a veil already on it stays; BurstVeil is what takes
    // it off.
    case vlNone: return VeilOk;
    case vlColorKey: flags = ColorKeyFlag; break;
    case vlAlpha: flags = AlphaFlag; break;
    case vlBoth: flags = ColorKeyFlag | AlphaFlag; break;
    default: flags = 0; break;
    }
    const std::uint8_t alpha = AlphaForRate(settings_.OpaqueRate);
    // Asked once and kept, so that style and attributes go to the same window even if the holding
    // window changes in between.
    const WindowHandle target = TargetWindow();
    // The layered bit joins the existing extended style bits. It has to be set first, because
    // Windows accepts layered attributes only for a window that has it.
    const std::uint32_t style = system_.windowLong(target, ExStyleIndex) | LayeredStyle;
    if (!system_.setWindowLong(target, ExStyleIndex, style)) return VeilStyleFailed;
    if (!system_.setLayeredWindowAttributes(target, key, alpha, flags)) return VeilAttributesFailed;
    return VeilOk;
}

std::int32_t VeilController::BurstVeil() {
    if (const std::int32_t check = CheckToMake(); check != VeilOk) return check;
    const WindowHandle target = TargetWindow();
    // Clears just the layered bit; the window's other extended styles stay.
    const std::uint32_t style = system_.windowLong(target, ExStyleIndex) & ~LayeredStyle;
    if (!system_.setWindowLong(target, ExStyleIndex, style)) return VeilStyleFailed;
    // Once the layering is gone, the window, its frame and its children need repainting, or old
    // contents could remain on the screen.
    return system_.redrawWindow(target, RedrawFlags) ? VeilOk : VeilRedrawFailed;
}

void VeilController::InitProperties() {
    settings_ = VeilSettings{};
    settingsChanged_ = false;
}

void VeilController::ReadProperties(const QVariantMap& bag) {
    settings_ = ReadVeilSettings(bag);
    settingsChanged_ = false;
}

void VeilController::WriteProperties(QVariantMap& bag) const {
    // Hands over the stored handle, not the one TargetWindow() resolves, so a control set to its
    // holding window is not tied to that window's present handle.
    WriteVeilSettings(settings_, bag);
}

}  // namespace fadeveil
