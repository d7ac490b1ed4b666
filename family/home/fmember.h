#pragma once

#include "core/ground/bus/listeners.h"
#include "family/home/FamilyMB.h"
#include "platform/ui/text.h"

// A member's card at home: the name and a word for each low need.
class fmember : public UIBase {
public:
    MemberPtr thismb;
    platform::Ref<platform::Text> post, zt0, zt1, zt2, zt3;

    void Execute(int eventCode, const Message& message) override;
    void gengxinall(const FamilyMB& fm);
    void gengxinZT(const FamilyMB& fm);
    static std::string wzxs(const std::string& shu, int zhi);

    void fields(platform::Fields& f) override;

private:
    void onCreate() override { Bind({FamilyEvent::ZTgengxin}); }
};
