/*
 * Listens for the no-time signal from start to destruction; when it fires, shows a reminder and
 * sets the time scale to zero.
 */
#include "core/startup/SDKinGame.h"

#include "core/startup/GameSDKManager.h"

REGISTER_BEHAVIOUR(SDKinGame);

void SDKinGame::onStart() { subscription_ = GameSDKManager::Instance().OnComplianceNoTime.add(StopGame); }

void SDKinGame::onDestroy() {
    GameSDKManager::Instance().OnComplianceNoTime.remove(subscription_);
    UIBase::onDestroy();
}

void SDKinGame::StopGame() {
    Dispatch(AreaCode::UI, UIEvent::callreminder, "防沉迷提醒：今日游戏时间已经用尽。");
    platform::Time::get().scale = 0;
}
