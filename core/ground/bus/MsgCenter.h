#pragma once

#include "core/ground/bus/ManagerBase.h"

// The hub of the bus. It is the first object of the main scene, since everything else binds when created.
class MsgCenter : public MonoBase {
public:
    static inline platform::Ref<MsgCenter> Instance;

    // Returns when every listener has been called.
    static void Dispatch(int areacode, int eventcode, const Message& message);

private:
    void onCreate() override;

    std::array<ManagerBase*, 6> managers_{};
};
