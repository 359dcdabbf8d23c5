#pragma once
// The schema changes of the observation data file, one step per version.

#include "DbTypes.h"

#include <QString>
#include <cstdint>
#include <vector>

struct DataFileColumnAddition {
    QString table;
    kdb::ColumnDef column;
};

struct DataFileUpgradeStep {
    int32_t fromVersion = 0;
    QString newTable;  // created (with the first column) before the columns are added
    std::vector<DataFileColumnAddition> columns;
};

// The steps from Version 100 to 106, in order.
const std::vector<DataFileUpgradeStep>& DataFileUpgradeSteps();
