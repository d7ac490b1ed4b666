#pragma once

#include "core/bus/listeners.h"
#include "platform/data/save_file.h"

// The save keeper. It owns the run file; the global file is the store's default one.
class savecontrol : public UIBase {
public:
    static inline platform::Ref<savecontrol> Instance;
    static constexpr const char* kRunFile = "myFile.es3";

    std::unique_ptr<platform::SaveFile> Savefile;
    std::map<std::string, int> boughtpower;  // Starting bonuses from the butterfly shop, "1" to "6".
    std::vector<int> spicalend;              // The special endings reached.

    // True when there is no run to resume.
    bool getNewTurn();
    void setNewTurn(bool isnew);
    // Whether the whole run can be loaded. A file that cannot is set aside, and the player is told.
    bool checkRun();
    // True when it was new.
    bool saveSpecialEnd(int neirongid);
    void isAllMcomplete();
    // Achievement hooks; there is no platform to report to.
    static void uploadAc(const std::string& /*apiname*/) {}
    static void MainEndPD(const std::string& neirongid) { uploadAc(neirongid); }

    void Execute(int eventCode, const Message& message) override;

private:
    void onCreate() override;
    void saveAll();
    void loadAll();
    void flushRun();
    void recoverFromUnreadableRun();
};
