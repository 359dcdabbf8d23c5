/*
 * Stands in for the window system so that veil logic can run without real windows. A test sets the
 * scripted fields, runs the logic, then reads the recorded calls and the style map. Styles belong
 * to both sides: they are the starting state and also receive what the logic writes.
 */
#pragma once
// A scripted window system: answers from its fields and records what the logic asked of it.

#include "VeilSystem.h"

#include <cstring>
#include <map>
#include <string>

namespace fadeveil {

struct FakeVeilSystem : VeilSystem {
    struct Attributes {
        WindowHandle window = 0;
        std::uint32_t key = 0;
        // -1 lies outside the 0 to 255 of a real alpha, so it shows that no attributes were
        // accepted yet.
        int alpha = -1;
        std::uint32_t flags = 0;
    };

    // Script.
    OSVersionRecord version = Record(PlatformWindowsNT, 5, 1, 2600, "");
    int bitsPerPixel = 32;
    int planes = 1;
    // Lookups go through operator[], which adds a zero entry, so an empty map proves that extended
    // styles were neither read nor written.
    std::map<WindowHandle, std::uint32_t> styles;
    std::map<int, std::uint32_t> systemColors;
    bool styleFails = false;
    bool attributesFail = false;
    bool redrawFails = false;

    // Record.
    int versionQueries = 0;
    std::uint32_t sizeAtQuery = 0;
    int attributeCalls = 0;
    Attributes lastAttributes;
    int redrawCalls = 0;
    std::uint32_t lastRedrawFlags = 0;
    // -1 until a system colour is asked for.
    int lastSysColorIndex = -1;

    // Copies by length, not up to a terminator, so text after an embedded NUL is kept; text longer
    // than the field is cut.
    static OSVersionRecord Record(std::uint32_t platform, std::uint32_t major, std::uint32_t minor,
                                  std::uint32_t build, const std::string& servicePack) {
        OSVersionRecord record;
        record.platformId = platform;
        record.majorVersion = major;
        record.minorVersion = minor;
        record.buildNumber = build;
        std::memcpy(record.servicePack.data(), servicePack.data(),
                    std::min(servicePack.size(), record.servicePack.size()));
        return record;
    }

    void getVersionEx(OSVersionRecord& record) override {
        ++versionQueries;
        sizeAtQuery = record.size;
        // The caller fills in size before the call. It is recorded and then restored, since
        // copying the scripted record would overwrite it.
        const std::uint32_t size = record.size;
        record = version;
        record.size = size;
    }
    int deviceCaps(int index) override {
        return index == BitsPixel ? bitsPerPixel : index == Planes ? planes : 0;
    }
    std::uint32_t windowLong(WindowHandle window, int index) override {
        return index == ExStyleIndex ? styles[window] : 0;
    }
    bool setWindowLong(WindowHandle window, int index, std::uint32_t value) override {
        // A refused change leaves the stored style as it was.
        if (styleFails || index != ExStyleIndex) return false;
        styles[window] = value;
        return true;
    }
    bool setLayeredWindowAttributes(WindowHandle window, std::uint32_t key, std::uint8_t alpha,
                                    std::uint32_t flags) override {
        // Refused calls are counted too, but lastAttributes changes only on success.
        ++attributeCalls;
        if (attributesFail) return false;
        lastAttributes = {window, key, alpha, flags};
        return true;
    }
    bool redrawWindow(WindowHandle, std::uint32_t flags) override {
        ++redrawCalls;
        lastRedrawFlags = flags;
        return !redrawFails;
    }
    std::uint32_t sysColor(int index) override {
        lastSysColorIndex = index;
        return systemColors[index];
    }
};

}  // namespace fadeveil
