#include "story/runtime/storygameobject.h"

#include "core/ground/savebounds.h"

REGISTER_BEHAVIOUR(storygameobject);

void storygameobject::fields(platform::Fields& f) {
    using namespace savebounds;
    f("lastbindday", lastbindday, kDay);
    f("investid", investid, kPlain);
    f("lujing", lujing, kPlain);
    f("nowstatement", nowstatement);
    f("otherstatement", otherstatement);
    f("isnoback", isnoback);
    f("bindict", bindict, kPlain);
    f("triggerdic", triggerdic, kPlain);
}
