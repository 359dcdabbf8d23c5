#pragma once
// Points the settings store at an empty temporary configuration folder for one test, and
// gives the widgets an application object.

#include "OwnSettingsFolder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

class TempSettingsStore : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "settings_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        settings.emplace(config.path());
    }
    void TearDown() override { settings.reset(); }

    QTemporaryDir config;
    std::optional<OwnSettingsFolder> settings;
};
