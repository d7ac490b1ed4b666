#include "story/runtime/storygameobject.h"

REGISTER_BEHAVIOUR(storygameobject);

void storygameobject::fields(platform::Fields& f) {
    f("lastbindday", lastbindday);
    f("investid", investid);
    f("lujing", lujing);
    f("nowstatement", nowstatement);
    f("otherstatement", otherstatement);
    f("isnoback", isnoback);
    f("bindict", bindict);
    f("triggerdic", triggerdic);
}
