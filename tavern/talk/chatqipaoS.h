#pragma once

#include "tavern/talk/chatqipao.h"

// The short conversation view of the "Schat" panel: the same rows and answers as the full view, without
// skipping, scrolling help or sound, on its own timing, and closing at once instead of through a button.
class chatqipaoS : public chatqipao {
public:
    float lineWait(int units) const override;
    // Closes at once, without the end-of-day test.
    void closeNow();

protected:
    void onEnable() override { timemax = kFirstWait; }
    void frameExtras() override {}
    bool hasSkip() const override { return false; }
    bool lineSound() const override { return false; }
    std::string bubbleTemplate(int speaker) const override;
    void placeBubble(platform::Object& bubble, int speaker) override;
    void closeHeadView() override;
    void heroworkout() override;
    void autoEnd() override;
    void autoConfirm() override;
    bool takesButton(const std::string& kind, size_t fields) const override;
    void fillActions() override;
};
