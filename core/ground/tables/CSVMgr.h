#pragma once

#include "core/ground/tables/table.h"

class CSVMgr {
public:
    static constexpr const char* path = "table/";

    // The rows after the header line; none when the table is missing.
    static Table GetDataFromRes(const std::string& namepath, std::vector<int>* lineNumbers = nullptr);
};
