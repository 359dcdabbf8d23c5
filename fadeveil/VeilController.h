#pragma once
// The logic of one translucency control: its settings, the system description it reports,
// and veiling and unveiling the target window through a VeilSystem.

#include "VeilSettings.h"
#include "VeilSystem.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fadeveil {

// Result codes of CheckToMake, MakeVeil and BurstVeil.
enum VeilResult : std::int32_t {
    VeilOk = 0,
    VeilSystemUnsupported = 1,
    VeilTooFewColors = 2,
    VeilStyleFailed = 3,
    VeilAttributesFailed = 4,
    VeilRedrawFailed = 5,
};

// The words for a result code; the empty text for 0 and for every code without words.
QString ErrorDetail(std::int32_t pErrorCode);

// OpaqueRate percent as an alpha byte: rate x 255 / 100, halves to the even neighbour;
// a rate outside 0 to 100 (possible from a stored setting) counts as the nearer end.
std::uint8_t AlphaForRate(std::int32_t rate);

class VeilController {
public:
    // holdingWindow answers the handle of the window that holds the control, asked anew each time.
    VeilController(VeilSystem& system, std::function<WindowHandle()> holdingWindow);

    std::int32_t VeilMethod() const { return settings_.VeilMethod; }
    void SetVeilMethod(std::int32_t method);
    std::int32_t OpaqueRate() const { return settings_.OpaqueRate; }
    void SetOpaqueRate(std::int32_t rate);  // outside 0 to 100: ignored
    std::int32_t ColorKey() const { return settings_.ColorKey; }
    void SetColorKey(std::int32_t key);
    WindowHandle TargetWindow() const;
    void SetTargetWindow(WindowHandle window);  // ignored while not in user mode

    QString OSPlatform();
    QString OSVersion();
    QString OSBuild();
    QString OSServicePack();
    double ScreenColors();

    std::int32_t CheckToMake();
    std::int32_t MakeVeil();
    std::int32_t BurstVeil();

    // Container events.
    void InitProperties();
    void ReadProperties(const QVariantMap& bag);
    void WriteProperties(QVariantMap& bag) const;

    // User mode is on while the program runs (the default); off it stands for design time.
    void SetUserMode(bool on) { userMode_ = on; }
    // True once a setting was written since the last read or write of the property bag.
    bool SettingsChanged() const { return settingsChanged_; }

private:
    void ReadOSVersion();
    std::uint32_t KeyColor();

    VeilSystem& system_;
    std::function<WindowHandle()> holdingWindow_;
    VeilSettings settings_;
    OSVersionRecord version_;
    bool versionRead_ = false;
    QString platformText_, versionText_, buildText_, servicePackText_;
    bool userMode_ = true;
    bool settingsChanged_ = false;
};

}  // namespace fadeveil
