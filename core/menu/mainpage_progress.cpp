/*
 * Fills the story page from the progress in metastory and plays the ending films. The range a key
 * falls in decides its treatment: main endings uncover entries in three rows, side stories light
 * up one entry each, and tales are merely counted. An ending film hides its words first and brings
 * them back after a fixed time.
 */
#include "core/ground/gamedata.h"
#include "core/menu/mainpage.h"
#include "core/menu/press_effects.h"
#include "core/menu/zhuxianbtn.h"
#include "platform/base/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "story/runtime/storycontrol.h"

using namespace platform;

namespace {

Object* entryOfEnding(Object& view, int ending) {
    // Each row holds four consecutive endings, counted from the number beside it. Ending 16 is
    // child 2 of xLstory2, since 16 - 14 = 2; an ending outside the three ranges gives null.
    for (const auto& [row, first] : {std::pair("xLstory1", 31), {"xLstory2", 14}, {"xLstory3", 21}}) {
        if (ending >= first && ending < first + 4) return view.at(row).child(ending - first);
    }
    return nullptr;
}

// The Ref is taken by value because the sequence goes on after its caller has returned.
Sequence showAfterFilm(Ref<Object> words) {
    words->rect.position = {0, 3000};
    co_await wait(VideoPlayer::kFilmSeconds, Clock::Real);
    words->rect.position = {0, 0};
}

}  // namespace

void mainpage::clickjindu() {
    storypage->setActive(true);
    completedstory();
}

void mainpage::completedstory() {
    Object& view = storypage->at("scroll/view");
    int tales = 0, talesDone = 0;
    for (const auto& [key, progress] : storycontrol::Instance->metastory) {
        if (key <= 9) {
            for (const std::string& ending : split(progress, "&")) {
                // A piece that is not a number becomes 0, which lies in no row and is skipped.
                if (Object* entry = entryOfEnding(view, parseInt(ending).value_or(0))) showMainend(*entry);
            }
        } else if (key >= 101 && key <= 999 && progress != "0") {
            if (Object* entry = view.at("zhixian").child(key - 101)) showzhixian(*entry);
        } else if (key >= 1001 && key != 10001) {
            // Key 10001 is left out of both numbers. Three tales with one at "1" read as 1/3.
            ++tales;
            talesDone += progress == "1";
        }
    }
    view.at<Text>("littlezhixian/des").text = std::to_string(talesDone) + "/" + std::to_string(tales);
}

void mainpage::showMainend(Object& btn) {
    btn.at("cover").setActive(true);
    btn.at("image (1)").setActive(false);
    // The page is filled anew each time it opens.
    auto& clicked = btn.require<Button>().onClick;
    clicked.clear();
    clicked.add([&btn] { btn.require<zhuxianbtn>().getclk(); });
    btn.require<Buttonxiaoguo>().setEnabled(true);
}

void mainpage::showzhixian(Object& btn) {
    btn.require<Image>().setEnabled(true);
    btn.at<Image>("tips").color = kWhite;
}

void mainpage::playEnding(int id) {
    endshow->setActive(true);
    if (const Strings* row = findRow(gamedata::end, id)) {
        endshow->at<Text>("textview/title").text = cell(*row, 1);
        endshow->at<Text>("textview/content").text = cell(*row, 2);
    }
    endfilm->play("movie/" + std::to_string(id));
    // Without this, the wait of an earlier film would bring the words back in the middle of the
    // new one.
    film_.cancel();
    film_ = run(showAfterFilm(&endshow->at("textview")));
}
