/*
 * Takes the player from the stored account or the login button through the compliance check to
 * scene 1. The sequences wait for the SDK's answers without blocking, while the outcome of the
 * check comes back through GameSDKManager's signals. Each way out other than success brings the
 * login button back or leaves it showing, so the player can try again.
 */
#include "core/startup/LoginScene.h"

#include "core/startup/GameSDKManager.h"
#include "platform/base/log.h"
#include "platform/login/login_sdk.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/tweens.h"

using namespace platform;

REGISTER_BEHAVIOUR(LoginScene);

namespace {

Wait arrivalOf(const LoginSdk::Pending& answer) {
    // Captured by value, because the condition is tested again long after this function has
    // returned.
    return until([answer] { return answer->arrived; });
}

}  // namespace

void LoginScene::fields(Fields& f) {
    f("Alert", Alert);
    f("LoginBtn", LoginBtn);
}

void LoginScene::onCreate() {
    LoginBtn->require<Button>().onClick.add([this] { run(OnTapLoginButtonClick()); });
}

void LoginScene::onDestroy() {
    // The signals belong to a manager that outlives the scene; a handler left behind would be
    // called on a destroyed object.
    for (const auto& [signal, id] : subscriptions_) signal->remove(id);
}

void LoginScene::subscribe(Signal<>& signal, void (LoginScene::*handler)()) {
    subscriptions_.emplace_back(&signal, signal.add(std::bind_front(handler, this)));
}

Sequence LoginScene::GetStart() {
    GameSDKManager& sdk = GameSDKManager::Instance();
    sdk.InitSDK();
    // All handlers are in place before any check starts, so no outcome goes unheard.
    subscribe(sdk.OnCompliancePassed, &LoginScene::StartGame);
    subscribe(sdk.OnComplianceBackLogin, &LoginScene::ReLogin);
    subscribe(sdk.OnComplianceWrong, &LoginScene::CantAccess);
    subscribe(sdk.OnComplianceNoTime, &LoginScene::CantNotime);
    subscribe(sdk.OnComplianceNonet, &LoginScene::Nonet);

    const auto answer = LoginSdk::get().currentAccount();
    co_await arrivalOf(answer);
    // A failure is only logged; whether there is an account decides the next step.
    if (!answer->failure.empty()) Log::line("本地无有效用户信息");
    if (!answer->account) {
        LoginBtn->setActive(true);
    } else if (!sdk.hasCheckedCompliance) {
        run(StartCheckCompliance());
    }
}

Sequence LoginScene::OnTapLoginButtonClick() {
    Alert->text.clear();
    const auto answer = LoginSdk::get().logIn({"public_profile"});
    co_await arrivalOf(answer);
    if (answer->account) {
        run(StartCheckCompliance());
    } else {
        Log::line("用户登录取消或错误");
    }
}

Sequence LoginScene::StartCheckCompliance() {
    const auto answer = LoginSdk::get().currentAccount();
    co_await arrivalOf(answer);
    if (!answer->failure.empty()) Log::line("获取用户信息出现异常：" + answer->failure);
    if (answer->account) {
        // Nothing to wait for here: the result arrives through one of the signals subscribed in
        // GetStart.
        GameSDKManager::Instance().StartCheckCompliance(answer->account->unionId);
    } else {
        LoginSdk::get().logOut();
        LoginBtn->setActive(true);
    }
}

void LoginScene::StartGame() {
    Alert->text = "防沉迷验证成功，正在加载游戏…";
    Scene::get().load(1);
    LoginBtn->setActive(false);
}

void LoginScene::ReLogin() {
    Alert->text.clear();
    LoginBtn->setActive(true);
}

void LoginScene::refuse(const std::string& reason) {
    Alert->text = reason;
    // Runs on the real clock, so the effect plays whatever the game's time scale is.
    tween::scale(Alert->object(), Vec3::all(2), Vec3::all(1), 0.2f).clock(Clock::Real);
    LoginBtn->setActive(true);
}
