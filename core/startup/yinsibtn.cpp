/*
 * Holds the login back until consent is given: agreeing stores a key and starts the login
 * sequence, disagreeing quits.
 */
#include "core/startup/yinsibtn.h"

#include "platform/data/save_store.h"
#include "platform/device/window.h"
#include "platform/ui/button.h"

using namespace platform;

REGISTER_BEHAVIOUR(yinsibtn);

void yinsibtn::fields(Fields& f) {
    f("yinsi", yinsi);
    f("tttloginScene", tttloginScene);
}

void yinsibtn::onStart() {
    yinsi->at<Button>("agree").onClick.add([this] { ClickAgree(); });
    yinsi->at<Button>("disagree").onClick.add(ClickDisagree);
    // Only the presence of the key counts, not its value, so a later start goes straight to the
    // login.
    if (SaveStore::has("yinsiagree")) goOn();
}

void yinsibtn::ClickAgree() {
    SaveStore::save("yinsiagree", true);
    goOn();
}

void yinsibtn::ClickDisagree() { Window::get().quit(); }

void yinsibtn::goOn() {
    yinsi->setActive(false);
    tttloginScene->run(tttloginScene->GetStart());
}
