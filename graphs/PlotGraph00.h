#pragma once
// What every chart of a graph sheet shares: the sheet's selections, the chart frame and the
// date axes.

#include "ChartFrame.h"
#include "DateAxis.h"
#include "SheetSelection.h"
