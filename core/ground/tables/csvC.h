#pragma once

#include "core/ground/tables/table.h"
#include "platform/scene/behaviour.h"

// Loads every table into gamedata when the main scene is created, in the language of that moment.
class csvC : public platform::Behaviour {
public:
    static void loadAll();

    // Faulty rows are reported but stay, because readers count rows. `keyCells` is how many of the first
    // cells make up a row's id.
    static Table duqudata(const std::string& name, size_t leastCells = 1, size_t keyCells = 1);
    static Table loadfile(const std::string& name, std::vector<int>* lineNumbers = nullptr);
    static void duquData_dic(const std::string& name);

private:
    void onCreate() override;
};
