#include <gtest/gtest.h>

#include "OffScreenMove.h"

TEST(OffScreenMove, GoesBeyondTheCornerAndComesBack)
{
    const QRect frame(1000, 500, 4000, 3000);
    const QPoint away = OffScreenPosition(frame);
    EXPECT_EQ(away, QPoint(-5000, -3500));
    EXPECT_EQ(BackOnScreenPosition(QRect(away, frame.size()), QSize(20000, 15000)), QPoint(1000, 500));
}

TEST(OffScreenMove, ComesBackInsideTheScreen)
{
    // Was at 900, 700 on a screen 1000 x 800: the right and bottom edges are pulled in.
    const QRect away(OffScreenPosition(QRect(900, 700, 300, 200)), QSize(300, 200));
    EXPECT_EQ(BackOnScreenPosition(away, QSize(1000, 800)), QPoint(700, 600));
    // Wider than the screen: never to a negative left.
    const QRect wide(OffScreenPosition(QRect(10, 10, 1500, 200)), QSize(1500, 200));
    EXPECT_EQ(BackOnScreenPosition(wide, QSize(1000, 800)), QPoint(0, 10));
}
