#pragma once

#include "core/ground/bus/listeners.h"

// The result panel, and the lines that others write on it.
class xsresult : public UIBase {
public:
    static inline platform::Ref<xsresult> Instance;

    PartyPtr thisbd;
    Strings awardlines;

    void AresultgxAdd(const std::string& ddds) { awardlines.push_back(ddds); }

private:
    void onCreate() override;
};
