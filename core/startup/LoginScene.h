/*
 * Declares the login page: three sequences that wait for the SDK, and the handlers for the
 * outcomes of the check, three of which differ only in the reason they give to refuse.
 */
#pragma once

#include "platform/base/signal.h"
#include "platform/ui/text.h"

// The login and the play-time check. Only a passed check leads on to the main scene.
class LoginScene : public platform::Behaviour {
public:
    platform::Ref<platform::Text> Alert;
    platform::Ref<platform::Object> LoginBtn;

    platform::Sequence GetStart();
    platform::Sequence OnTapLoginButtonClick();
    platform::Sequence StartCheckCompliance();
    void StartGame();
    void ReLogin();
    void Nonet() { refuse("网络验证失败"); }
    void CantAccess() { refuse("防沉迷验证未通过"); }
    void CantNotime() { refuse("今日游玩时间已超时"); }

    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void onDestroy() override;
    void subscribe(platform::Signal<>& signal, void (LoginScene::*handler)());
    void refuse(const std::string& reason);

    // Each signal with the id its add returned, which onDestroy needs to remove the handler.
    std::vector<std::pair<platform::Signal<>*, int>> subscriptions_;
};
