// The tab order by place: controls read as a page is, line by line from the top and left to right in a line.
#include "VisualTabOrder.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    QList<QRect> places;
    QList<int> order;
};

TEST(VisualTabOrderTest, ControlsAreVisitedAsAPageIsRead)
{
    const Case cases[] = {
        {"nothing", {}, {}},
        {"one line, listed right to left", {{300, 10, 80, 24}, {200, 10, 80, 24}, {100, 10, 80, 24}}, {2, 1, 0}},
        {"lines listed bottom up", {{10, 200, 80, 24}, {10, 100, 80, 24}, {10, 10, 80, 24}}, {2, 1, 0}},
        // a check box 16 high beside a button 30 high two pixels lower: one line
        {"boxes of other heights side by side", {{120, 102, 80, 30}, {10, 100, 100, 16}}, {1, 0}},
        // the entry window: header fields, the grid, and under it データグラフ, ＯＫ, キャンセル
        {"fields, a grid, buttons under it",
         {{560, 600, 100, 30}, {10, 600, 120, 30}, {440, 600, 100, 30}, {10, 170, 650, 420}, {200, 40, 90, 22},
          {10, 40, 180, 22}},
         {5, 4, 3, 1, 2, 0}},
        // a list on the left with buttons stacked at its right: the list, then the buttons top down
        {"buttons stacked beside a tall list",
         {{400, 90, 90, 26}, {400, 10, 90, 26}, {400, 50, 90, 26}, {10, 10, 380, 300}}, {3, 1, 2, 0}},
        // a box only a few pixels into the next line's height does not join it
        {"a line overlapping the next by little", {{10, 10, 100, 24}, {120, 30, 100, 24}}, {0, 1}},
        // places of no size (not laid out yet) keep their places in the order
        {"empty places", {{50, 0, 0, 0}, {0, 0, 0, 0}, {0, 40, 0, 0}}, {1, 0, 2}},
        {"the same place twice keeps the listed order", {{10, 10, 50, 20}, {10, 10, 50, 20}}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VisualTabOrder(c.places), c.order);
    }
}

} // namespace
