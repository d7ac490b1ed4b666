/*
 * Reads a table from the resources and splits its lines into cells; a missing file counts as empty
 * text, and entry i of lineNumbers belongs to row i.
 */
#include "core/ground/tables/CSVMgr.h"

#include "core/ground/tables/CSVReader.h"
#include "platform/data/resources.h"

Table CSVMgr::GetDataFromRes(const std::string& namepath, std::vector<int>* lineNumbers) {
    CSV csv = CSVReader::Read(platform::Resources::get().text(path + namepath, ".csv").value_or(""));
    Table rows;
    rows.reserve(csv.lines.size());
    for (const std::string& line : csv.lines) rows.push_back(CSVReader::ParseLine(line));
    if (lineNumbers) *lineNumbers = std::move(csv.lineNumbers);
    return rows;
}
