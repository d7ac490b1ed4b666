#pragma once

#include <string_view>

#include "core/ground/records.h"

struct CSV {
    Strings header;
    Strings lines;                 // With the splitter in place of each separating comma.
    std::vector<int> lineNumbers;  // Where each of them begins in the file.
};

class CSVReader {
public:
    static constexpr std::string_view splitter = "[kexo]";

    // Unlike in standard CSV, a doubled quote is one quote character everywhere, even as a whole cell.
    static CSV Read(std::string_view text);
    static Strings ParseLine(std::string_view line);
};
