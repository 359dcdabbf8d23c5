/*
 * Runs the statement in a try block, where ending normally is a failure and a caught OvError has
 * its number compared.
 */
#pragma once
// Checks that a statement raises the library's error with the expected number.

#include "OvLibrary/OvError.h"

#include <gtest/gtest.h>

// Exceptions of other types pass through to the test runner. The do-while makes the macro one
// statement, so it also fits an unbraced if.
#define EXPECT_OV_ERROR(statement, expectedNumber)                              \
    do {                                                                        \
        try {                                                                   \
            statement;                                                          \
            ADD_FAILURE() << "no error raised by " #statement;                  \
        } catch (const OvLibrary::OvError& error) {                             \
            EXPECT_EQ(error.number(), (expectedNumber)) << error.what();        \
        }                                                                       \
    } while (false)
