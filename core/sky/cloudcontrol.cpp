/*
 * Moves clouds along three lanes, over and over. qidong puts a cloud in a lane's waiting list, the
 * lane's countdown releases the one at the front, and onFixedUpdate carries it across until it
 * goes back to qidong.
 */
#include "core/sky/cloudcontrol.h"

#include "platform/base/random.h"

using namespace platform;

REGISTER_BEHAVIOUR(cloudcontrol);

void cloudcontrol::onCreate() {
    for (Lane& lane : lanes_) lane.cd = Random::real(10, lane.time);
}

void cloudcontrol::onStart() {
    for (int i = 0; i < object().childCount(); ++i) {
        // The lanes keep pointers to these elements; a deque does not move them when it grows at
        // the end, as a vector would.
        cloudclass& cloud = allcloud.emplace_back(cloudclass{object().child(i)});
        qidong(cloud, 0);
        if (i % 2 == 1) continue;
        // Half of them are on their way already, so that the sky does not start empty.
        cloud.flytime = static_cast<float>(Random::range(15, 45));
        cloud.isflying = true;
        leaveLane(cloud);
    }
}

void cloudcontrol::qidong(cloudclass& onecloud, float time) {
    Lane& lane = lanes_[Random::inclusive(1, 3) - 1];
    onecloud.isflying = false;
    onecloud.flytime = time;
    // Dropped from all lanes before the push below, so a cloud never waits twice.
    leaveLane(onecloud);
    onecloud.linetime = lane.time;
    lane.waiting.push_back(&onecloud);
    const Vec3 lift{0, static_cast<float>(Random::range(lane.lowest, lane.aboveHighest)), 0};
    onecloud.starposition = lane.startpoint + lift;
    onecloud.endposition = lane.finishpoint + lift;
}

void cloudcontrol::leaveLane(cloudclass& cloud) {
    for (Lane& lane : lanes_) std::erase(lane.waiting, &cloud);
}

void cloudcontrol::onFixedUpdate() {
    for (cloudclass& cloud : allcloud) {
        if (!cloud.isflying) continue;
        cloud.flytime += Time::kFixedStep;
        const float along = cloud.flytime / cloud.linetime;
        if (along > 0.99f) {
            qidong(cloud, 0);
        } else if (cloud.cloud) {
            cloud.cloud->position = lerp(cloud.starposition, cloud.endposition, along);
        }
    }
    for (Lane& lane : lanes_) {
        // The countdown stands still while nobody waits, so a cloud joining an empty lane still
        // sits out what is left.
        if (lane.waiting.empty() || (lane.cd -= Time::kFixedStep) > 0) continue;
        lane.waiting.front()->isflying = true;
        leaveLane(*lane.waiting.front());
        lane.cd = Random::real(10, lane.time);
    }
}
