#pragma once
// The seven window-system calls the translucency logic relies on, behind one interface:
// the Qt implementation drives real widgets, tests script a fake.

#include <array>
#include <cstdint>

namespace fadeveil {

// A window handle as the control stores it; 0 means "the window that holds the control".
using WindowHandle = std::uint64_t;

// Operating-system data as the version query fills it.
struct OSVersionRecord {
    std::uint32_t size = 0;  // set to RecordSize before the query
    std::uint32_t majorVersion = 0;
    std::uint32_t minorVersion = 0;
    std::uint32_t buildNumber = 0;
    std::uint32_t platformId = 0;
    std::array<char, 128> servicePack{};  // NUL-terminated text
    static constexpr std::uint32_t RecordSize = 148;
};

// Platform identifiers of the version record.
inline constexpr std::uint32_t PlatformWin32s = 0;
inline constexpr std::uint32_t PlatformWindows9x = 1;
inline constexpr std::uint32_t PlatformWindowsNT = 2;

// Indexes and flags of the calls.
inline constexpr int BitsPixel = 12;
inline constexpr int Planes = 14;
inline constexpr int ExStyleIndex = -20;
inline constexpr std::uint32_t LayeredStyle = 0x80000;
inline constexpr std::uint32_t ColorKeyFlag = 1;
inline constexpr std::uint32_t AlphaFlag = 2;
inline constexpr std::uint32_t RedrawFlags = 0x485;  // invalidate, erase, all children, frame

class VeilSystem {
public:
    virtual ~VeilSystem() = default;
    // Fills the record (its size field is already set); the result is not relied on.
    virtual void getVersionEx(OSVersionRecord& record) = 0;
    // A capability (BitsPixel or Planes) of the device of the window that holds the control.
    virtual int deviceCaps(int index) = 0;
    virtual std::uint32_t windowLong(WindowHandle window, int index) = 0;
    // Changes a window's style; false when the change failed.
    virtual bool setWindowLong(WindowHandle window, int index, std::uint32_t value) = 0;
    // Key colour (red + 256 green + 65536 blue), alpha 0 to 255, flags ColorKeyFlag | AlphaFlag.
    virtual bool setLayeredWindowAttributes(WindowHandle window, std::uint32_t key, std::uint8_t alpha,
                                            std::uint32_t flags) = 0;
    virtual bool redrawWindow(WindowHandle window, std::uint32_t flags) = 0;
    // The colour of a system colour index 0 to 255, red + 256 green + 65536 blue.
    virtual std::uint32_t sysColor(int index) = 0;
};

}  // namespace fadeveil
