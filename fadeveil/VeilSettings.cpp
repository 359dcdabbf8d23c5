/*
 * Moves the settings between a VeilSettings and the property bag, with the member initialisers of
 * VeilSettings as the defaults on both sides; changing one therefore also changes what a bag
 * without that name means.
 */
#include "VeilSettings.h"

namespace fadeveil {

namespace {

template <typename T>
T ReadNumber(const QVariantMap& bag, const QString& name, T fallback) {
    const auto found = bag.constFind(name);
    if (found == bag.constEnd()) return fallback;
    bool ok = false;
    const qlonglong value = found->toLongLong(&ok);
    return ok ? static_cast<T>(value) : fallback;
}

template <typename T>
void WriteNumber(QVariantMap& bag, const QString& name, T value, T fallback) {
    // Removing the name matters when a bag is reused: an old OpaqueRate of 40 would otherwise come
    // back after the setting had returned to 75.
    if (value == fallback)
        bag.remove(name);
    else
        bag.insert(name, QVariant::fromValue(static_cast<qlonglong>(value)));
}

}  // namespace

VeilSettings ReadVeilSettings(const QVariantMap& bag) {
    const VeilSettings defaults;
    VeilSettings settings;
    settings.VeilMethod = ReadNumber(bag, VeilMethodKey, defaults.VeilMethod);
    settings.OpaqueRate = ReadNumber(bag, OpaqueRateKey, defaults.OpaqueRate);
    settings.ColorKey = ReadNumber(bag, ColorKeyKey, defaults.ColorKey);
    // Handles pass through a signed 64-bit number; one with the top bit set is stored as negative
    // and cast back to the same bits.
    settings.TargetWindow = ReadNumber(bag, TargetWindowKey, defaults.TargetWindow);
    return settings;
}

void WriteVeilSettings(const VeilSettings& settings, QVariantMap& bag) {
    const VeilSettings defaults;
    WriteNumber(bag, VeilMethodKey, settings.VeilMethod, defaults.VeilMethod);
    WriteNumber(bag, OpaqueRateKey, settings.OpaqueRate, defaults.OpaqueRate);
    WriteNumber(bag, ColorKeyKey, settings.ColorKey, defaults.ColorKey);
    WriteNumber(bag, TargetWindowKey, settings.TargetWindow, defaults.TargetWindow);
}

}  // namespace fadeveil
