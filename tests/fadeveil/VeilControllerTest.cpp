/*
 * Runs the veil logic against the scripted window system and checks both its result codes and what
 * it asked of the system. MakeVeil tests the system version and the colour depth, then sets the
 * layered style and the attributes; BurstVeil takes the style away and redraws. Tests that need
 * untouched defaults or a new version query build their own controller, since a controller keeps
 * its properties and the version it has read. The property tests cover defaults, range checks and
 * storage.
 */
#include "FakeVeilSystem.h"
#include "VeilController.h"

#include <gtest/gtest.h>

#include <climits>

using namespace fadeveil;

namespace {

constexpr WindowHandle HoldingWindow = 0x1001;

// The controller refers to system and its callback reads holding, so both are declared before it.
// The callback is asked anew, which lets a test swap the handle later.
struct FadeVeilLogic : ::testing::Test {
    FakeVeilSystem system;
    WindowHandle holding = HoldingWindow;
    VeilController control{system, [this] { return holding; }};
};

}  // namespace

TEST_F(FadeVeilLogic, OpaqueRateAcceptsOnlyZeroToHundred) {
    struct Case {
        std::int32_t written;
        std::int32_t kept;
    };
    for (const Case c : {Case{101, 75}, Case{-1, 75}, Case{0, 0}, Case{100, 100}, Case{40, 40}}) {
        // A fresh controller per case, so that a refused value shows the default 75 and not the
        // value kept from the case before.
        VeilController fresh(system, [] { return HoldingWindow; });
        fresh.SetOpaqueRate(c.written);
        EXPECT_EQ(fresh.OpaqueRate(), c.kept) << "written " << c.written;
    }
}

TEST(FadeVeilAlpha, RoundsHalvesToEvenAndClampsStoredRates) {
    struct Case {
        std::int32_t rate;
        int alpha;
    };
    // 30 percent is 76.5 and goes to the even 76; 50 percent is 127.5 and goes to the even 128.
    // INT_MAX must clamp to 255, although its product with 255 does not fit 32 bits.
    for (const Case c : {Case{20, 51}, Case{30, 76}, Case{40, 102}, Case{50, 128}, Case{60, 153}, Case{75, 191},
                         Case{100, 255}, Case{0, 0}, Case{150, 255}, Case{-20, 0}, Case{INT_MAX, 255}}) {
        EXPECT_EQ(AlphaForRate(c.rate), c.alpha) << "rate " << c.rate;
    }
}

TEST_F(FadeVeilLogic, MakeVeilSetsLayeredStyleAndAlphaOfTheHoldingWindow) {
    system.styles[HoldingWindow] = 0x100;
    control.SetOpaqueRate(40);
    control.SetVeilMethod(vlAlpha);
    EXPECT_EQ(control.MakeVeil(), VeilOk);
    // The layered bit 0x80000 is added to the 0x100 already there; BurstVeil must later remove
    // that bit alone.
    EXPECT_EQ(system.styles[HoldingWindow], 0x80100u);
    EXPECT_EQ(system.lastAttributes.window, HoldingWindow);
    EXPECT_EQ(system.lastAttributes.alpha, 102);
    EXPECT_EQ(system.lastAttributes.flags, AlphaFlag);

    EXPECT_EQ(control.BurstVeil(), VeilOk);
    EXPECT_EQ(system.styles[HoldingWindow], 0x100u);
    EXPECT_EQ(system.lastRedrawFlags, RedrawFlags);
}

TEST_F(FadeVeilLogic, VeilMethodChoosesTheFlags) {
    struct Case {
        std::int32_t method;
        std::uint32_t flags;
    };
    // The flags are bits: 1 for the key, 2 for the alpha, 3 for both. The unknown method 7 gives
    // no flags, yet the style is still set and the call succeeds.
    for (const Case c : {Case{vlColorKey, 1}, Case{vlAlpha, 2}, Case{vlBoth, 3}, Case{7, 0}}) {
        // The controller is reused, so the style and attributes of the previous case are wiped
        // first.
        system.styles.clear();
        system.lastAttributes = {};
        control.SetVeilMethod(c.method);
        EXPECT_EQ(control.MakeVeil(), VeilOk) << "method " << c.method;
        EXPECT_EQ(system.styles[HoldingWindow], LayeredStyle) << "method " << c.method;
        EXPECT_EQ(system.lastAttributes.flags, c.flags) << "method " << c.method;
        // 75 percent of 255 is 191.25. The alpha is passed on even when the flags do not use it.
        EXPECT_EQ(system.lastAttributes.alpha, 191) << "method " << c.method;
    }
}

TEST_F(FadeVeilLogic, VeilMethodNoneChangesNothing) {
    EXPECT_EQ(control.MakeVeil(), VeilOk);
    // The fake adds an entry on a mere read, so this also shows that the style was not looked at.
    EXPECT_TRUE(system.styles.empty());
    EXPECT_EQ(system.attributeCalls, 0);

    // An older system still answers that it cannot show the effect.
    for (const OSVersionRecord& older :
         {FakeVeilSystem::Record(2, 4, 0, 1381, ""), FakeVeilSystem::Record(1, 4, 10, 2222, "")}) {
        FakeVeilSystem fake;
        fake.version = older;
        VeilController fresh(fake, [] { return HoldingWindow; });
        // The method is still none here, so the version check has to come before the test for
        // nothing to do.
        EXPECT_EQ(fresh.MakeVeil(), VeilSystemUnsupported);
        EXPECT_TRUE(fake.styles.empty());
    }
}

TEST_F(FadeVeilLogic, ColorKeyIsRgbOrASystemColour) {
    system.systemColors[15] = 0xC0C0C0;
    control.SetVeilMethod(vlColorKey);
    control.SetColorKey(0x00FF00);
    ASSERT_EQ(control.MakeVeil(), VeilOk);
    EXPECT_EQ(system.lastAttributes.key, 0x00FF00u);
    // A plain RGB key goes through without a system colour lookup.
    EXPECT_EQ(system.lastSysColorIndex, -1);

    // The high bit marks a system colour and the low part is its index: 0x0F is 15.
    control.SetColorKey(static_cast<std::int32_t>(0x8000000Fu));
    ASSERT_EQ(control.MakeVeil(), VeilOk);
    EXPECT_EQ(system.lastSysColorIndex, 15);
    EXPECT_EQ(system.lastAttributes.key, 0xC0C0C0u);
}

TEST_F(FadeVeilLogic, TargetWindowZeroFollowsTheHoldingWindow) {
    EXPECT_EQ(control.TargetWindow(), HoldingWindow);
    // No setter is called in between, so the handle must be fetched at the time of use and not
    // stored.
    holding = 0x2002;  // the holding window was re-created
    EXPECT_EQ(control.TargetWindow(), 0x2002u);

    control.SetTargetWindow(0x3003);
    control.SetVeilMethod(vlAlpha);
    ASSERT_EQ(control.MakeVeil(), VeilOk);
    EXPECT_EQ(system.lastAttributes.window, 0x3003u);

    control.SetUserMode(false);  // at design time a written handle is ignored
    control.SetTargetWindow(0x4004);
    // The handle from before design mode stays in force; the ignored write does not reset it.
    EXPECT_EQ(control.TargetWindow(), 0x3003u);
}

TEST_F(FadeVeilLogic, VersionTextsForEachPlatform) {
    struct Case {
        OSVersionRecord record;
        const char* platform;
        const char* version;
        const char* build;
        const char* servicePack;
    };
    // On platform 1 the build is the low word alone: 0x04000395 gives 0x0395 = 917. On platform 2
    // the number is taken whole. Service pack text ends at the first NUL, and the lengths 7 and 17
    // keep the characters behind it in the test data. Platforms 0 and 7 give no build or service
    // pack, whatever the record holds.
    const Case cases[] = {
        {FakeVeilSystem::Record(0, 3, 10, 77, "x"), "Windows 3.1", "3.10", "", ""},
        {FakeVeilSystem::Record(1, 4, 0, 0x04000395, " C"), "Windows 95", "4.0", "917", " C"},
        {FakeVeilSystem::Record(1, 4, 10, 0x040A08AE, std::string(" A\0junk", 7)), "Windows 98", "4.10", "2222", " A"},
        {FakeVeilSystem::Record(1, 4, 90, 0x04000BB8, ""), "Windows 9x", "4.90", "3000", ""},
        {FakeVeilSystem::Record(2, 5, 1, 2600, std::string("Service Pack 2\0zz", 17)), "Windows NT", "5.1", "2600",
         "Service Pack 2"},
        {FakeVeilSystem::Record(2, 4, 0, 1381, "Service Pack 6"), "Windows NT", "4.0", "1381", "Service Pack 6"},
        {FakeVeilSystem::Record(7, 9, 9, 9, "x"), "unknown", "", "", ""},
    };
    for (const Case& c : cases) {
        FakeVeilSystem fake;
        fake.version = c.record;
        VeilController fresh(fake, [] { return HoldingWindow; });
        EXPECT_EQ(fresh.OSPlatform(), QString::fromUtf8(c.platform));
        EXPECT_EQ(fresh.OSVersion(), QString::fromUtf8(c.version)) << c.platform;
        EXPECT_EQ(fresh.OSBuild(), QString::fromUtf8(c.build)) << c.platform;
        EXPECT_EQ(fresh.OSServicePack(), QString::fromUtf8(c.servicePack)) << c.platform;
        // Needs the version as well, so the count below also covers this path.
        fresh.CheckToMake();
        EXPECT_EQ(fake.versionQueries, 1) << "the version is read once";
        // The size of the ANSI version structure, which must be filled in before the query.
        EXPECT_EQ(fake.sizeAtQuery, 148u);
    }
}

TEST_F(FadeVeilLogic, ScreenColorsAndCheckToMakeByColourDepth) {
    struct Case {
        int bits;
        double colors;
        std::int32_t check;
    };
    // With one plane the count is 2 to the power of the bits. 32 bits give 4294967296, one more
    // than an unsigned 32-bit integer can hold, hence a double.
    for (const Case c : {Case{8, 256.0, VeilTooFewColors}, Case{16, 65536.0, VeilOk}, Case{24, 16777216.0, VeilOk},
                         Case{32, 4294967296.0, VeilOk}}) {
        // The same controller sees the new depth, so the depth is not remembered as the version
        // is.
        system.bitsPerPixel = c.bits;
        EXPECT_EQ(control.ScreenColors(), c.colors) << c.bits << " bits";
        EXPECT_EQ(control.CheckToMake(), c.check) << c.bits << " bits";
    }
}

TEST(FadeVeilFailures, EveryResultCodeAndItsText) {
    struct Case {
        const char* what;
        OSVersionRecord version;
        int bits;
        bool styleFails, attributesFail, redrawFails;
        std::int32_t make, burst;
    };
    const OSVersionRecord xp = FakeVeilSystem::Record(2, 5, 1, 2600, "");
    // The two results can differ: refused attributes fail MakeVeil while BurstVeil still succeeds,
    // and a refused redraw shows up only in BurstVeil. A failed check of version or colours stops
    // both.
    const Case cases[] = {
        {"Windows 2000 or later", xp, 32, false, false, false, VeilOk, VeilOk},
        {"Windows NT 4.0", FakeVeilSystem::Record(2, 4, 0, 1381, ""), 32, false, false, false, VeilSystemUnsupported,
         VeilSystemUnsupported},
        {"Windows 98", FakeVeilSystem::Record(1, 4, 10, 2222, ""), 32, false, false, false, VeilSystemUnsupported,
         VeilSystemUnsupported},
        {"unknown system", FakeVeilSystem::Record(5, 6, 0, 0, ""), 32, false, false, false, VeilSystemUnsupported,
         VeilSystemUnsupported},
        {"256 colours", xp, 8, false, false, false, VeilTooFewColors, VeilTooFewColors},
        {"style refused", xp, 32, true, false, false, VeilStyleFailed, VeilStyleFailed},
        {"attributes refused", xp, 32, false, true, false, VeilAttributesFailed, VeilOk},
        {"redraw refused", xp, 32, false, false, true, VeilOk, VeilRedrawFailed},
    };
    for (const Case& c : cases) {
        FakeVeilSystem fake;
        fake.version = c.version;
        fake.bitsPerPixel = c.bits;
        fake.styleFails = c.styleFails;
        fake.attributesFail = c.attributesFail;
        fake.redrawFails = c.redrawFails;
        VeilController control(fake, [] { return HoldingWindow; });
        control.SetVeilMethod(vlAlpha);
        EXPECT_EQ(control.MakeVeil(), c.make) << c.what;
        // Refused attributes are left out of this condition, because there the call is made and
        // counted before it fails.
        if (c.make == VeilSystemUnsupported || c.make == VeilTooFewColors || c.styleFails) {
            EXPECT_EQ(fake.attributeCalls, 0) << c.what << ": the window stays untouched";
        }
        EXPECT_EQ(control.BurstVeil(), c.burst) << c.what;
    }

    struct Text {
        std::int32_t code;
        QString text;
    };
    // Code 0 and codes outside 1 to 5 give an empty text, including both ends of the integer
    // range.
    const Text texts[] = {
        {0, {}},
        {1, QStringLiteral("このﾊﾞｰｼﾞｮﾝのWindowsでは動作しません。")},
        {2, QStringLiteral("画面の色数が足りません。")},
        {3, QStringLiteral("Windowｽﾀｲﾙの変更に失敗しました。")},
        {4, QStringLiteral("ﾚｲﾔｰﾄﾞWindow属性の設定に失敗しました。")},
        {5, QStringLiteral("Windowのﾘﾌﾚｯｼｭに失敗しました。")},
        {6, {}},
        {-1, {}},
        {INT_MAX, {}},
        {INT_MIN, {}},
    };
    for (const Text& t : texts) EXPECT_EQ(ErrorDetail(t.code), t.text) << "code " << t.code;
}

TEST_F(FadeVeilLogic, PropertyBagNamesDefaultsAndStoredRates) {
    QVariantMap bag;
    control.WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty()) << "defaults are not stored";

    // An empty bag must produce the defaults, since default values are left out when writing.
    control.ReadProperties({});
    EXPECT_EQ(control.VeilMethod(), vlNone);
    EXPECT_EQ(control.OpaqueRate(), 75);
    EXPECT_EQ(control.ColorKey(), 0xFFFFFF);
    EXPECT_EQ(control.TargetWindow(), HoldingWindow);

    control.ReadProperties({{QStringLiteral("VeilMethod"), 2}, {QStringLiteral("OpaqueRate"), 150},
                            {QStringLiteral("ColorKey"), 0xFF}, {QStringLiteral("TargetWindow"), 0x5005}});
    // The setter would refuse 150 and keep the old rate; reading from the bag skips that check.
    EXPECT_EQ(control.OpaqueRate(), 150) << "a stored rate is taken as it stands";
    ASSERT_EQ(control.MakeVeil(), VeilOk);
    EXPECT_EQ(system.lastAttributes.alpha, 255) << "and clamped for the alpha";
    EXPECT_EQ(system.lastAttributes.window, 0x5005u);

    control.WriteProperties(bag);
    // The unclamped 150 is written back, so clamping for the alpha does not alter the stored
    // value.
    EXPECT_EQ(bag.value(QStringLiteral("VeilMethod")).toInt(), 2);
    EXPECT_EQ(bag.value(QStringLiteral("OpaqueRate")).toInt(), 150);
    EXPECT_EQ(bag.value(QStringLiteral("ColorKey")).toInt(), 0xFF);
    EXPECT_EQ(bag.value(QStringLiteral("TargetWindow")).toULongLong(), 0x5005u);

    control.InitProperties();
    // Emptied first, so that entries from the previous write cannot be mistaken for new ones.
    bag.clear();
    control.WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty());
}
