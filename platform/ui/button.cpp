/*
 * Passes clicks on to whoever is connected to onClick.
 */
#include "platform/ui/button.h"

namespace platform {

REGISTER_BEHAVIOUR(Button);

void Button::clicked() { onClick(); }

}  // namespace platform
