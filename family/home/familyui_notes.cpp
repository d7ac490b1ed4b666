// The note dialog, the family's choices and the outing menu of the home screen.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/ground/unbuilt.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "family/home/fnote.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace {

void notice(int textId) {
    UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(textId));
}
std::string text(int id) { return gamedata::getuitext(id); }

// A cell's number, or 0 with a line in the log: the table is ours, but a typo must not cost the evening.
int number(const std::string& field) {
    if (const std::optional<int> value = parseInt(field)) return *value;
    Log::line("a family note has no number where one belongs: " + field);
    return 0;
}

}  // namespace

// Gives null if the dialog, its list or the button itself is missing; the note then simply lacks
// that choice.
Object* familyui::choicebutton(const std::string& label, std::function<void()> action) {
    Object* list = notechuli ? notechuli->find("buttonlist") : nullptr;
    Object* button = list ? instantiate("ui/Fnotebtn", *list) : nullptr;
    if (!button) return nullptr;
    if (Object* des = button->find("des")) des->require<Text>().text = label;
    button->require<Button>().onClick.add(std::move(action));
    return button;
}

void familyui::opennote(const Strings& note) {
    Familycontrol& family = *Familycontrol::Instance;
    // Kept because markOpenCard finds the card on the home screen by comparing its row with this
    // one.
    nownote = note;
    closetansuo();
    if (noteclose) {
        // The close button outlives the note, so without this each opening would add one more
        // handler to it.
        noteclose->onClick.clear();
        noteclose->onClick.add([this] { closeandshanchu(); });
    }
    if (!notechuli) return;
    notechuli->setActive(true);
    Object& list = notechuli->at("buttonlist");
    // This text sits on the list itself and collects the reminders, so destroying the buttons does
    // not empty it.
    list.require<Text>().text = "";
    Text& des = notechuli->at<Text>("notedes");
    des.text = cell(note, family.column("des", 1));
    list.destroyChildren();
    const std::string& type = cell(note, family.column("type", 3));
    const size_t first = family.column("chose1", 4);
    // A copy for the buttons to hold, so a choice still goes to this member if nowmb changes
    // before the click.
    const MemberPtr member = nowmb;
    const auto withPost = [&des, &member] {
        if (member) des.text = replaced(des.text, "%post", member->post);
    };

    if (type == "0") {
        choicebutton(text(1), [this] { shanchu(); });
        // Makes the dialog's close button mark the card too, as the only choice does.
        isshanchu = true;
    } else if (type == "1" || type == "3" || type == "4") {
        for (size_t c = first; c < first + 3; ++c) {
            const std::string& choice = cell(note, c);
            if (choice.empty()) continue;
            // A choice reads label;cost;award;follow-up. Missing parts become empty strings
            // through the resize, so all four can be read.
            Strings parts = split(choice, ";");
            parts.resize(std::max<size_t>(parts.size(), 4));
            std::string award = parts[2];
            // Drawn when the note opens, not on the click, so the amount is fixed for as long as
            // the button exists.
            if (type == "4") award = replaced(award, "%shuliang", Random::inclusive(-15, -5));
            const std::string next = type == "3" ? parts[3] : "";
            std::string label = parts[0];
            // A free choice goes straight to its award; one with a price passes through costmoney,
            // which can refuse it.
            if (parts[1] == "0") {
                choicebutton(label, [this, award, member, next, three = type == "3"] {
                    if (three)
                        chosetoaward(award, member, next);
                    else
                        chosetoaward(award, member);
                });
                continue;
            }
            const int cost = number(parts[1]);
            label += " · " + replaced(text(111), "%shuliang", parts[1]);
            choicebutton(label, [this, cost, award, member, next, three = type == "3"] {
                if (three)
                    costmoney(cost, "Saward", member, 0, award, next);
                else
                    costmoney(cost, "award", member, 0, award, "");
            });
        }
        // Turning the offer down: the award "0" closes the note and marks its card, and the
        // follow-up "0" adds no story.
        if (type == "4") choicebutton(text(319), [this, member] { chosetoaward("0", member, "0"); });
        withPost();
    } else if (type == "2") {
        const float c = gamedata::foodprice * 10;
        const int price = static_cast<int>(c);
        choicebutton(text(109) + " · " + replaced(text(111), "%shuliang", -price),
                     [this, price] { costmoney(price, "food", nullptr, 10, "", ""); });
        // Buying food does not go through applyAward, so the flag stays down and closing the note
        // leaves its card unmarked.
        isshanchu = false;
    } else if (type == "5") {
        withPost();
        for (int i = 0; i < 3; ++i) type5btnsc(i, note, member);
    } else if (type == "6") {
        withPost();
        for (int i = 0; i < 3; ++i) {
            const std::string& choice = cell(note, first + static_cast<size_t>(i));
            if (choice.empty()) continue;
            const Strings parts = split(choice, ";");
            // The index is the column's place, not the button's: with the first choice empty, the
            // second still reports 1. The story is copied now, as nameid may change before the
            // click.
            choicebutton(parts[0], [this, parts, i, story = nameid] { backtostory(parts, i, story); });
        }
    } else if (type == "7") {
        const Strings parts = split(cell(note, first), ";");
        const std::string shown = parts.size() > 1 ? parts[1] : "";
        choicebutton(text(1171), [this, shown] { changeremind(shown); });
        // Closes without marking the card, so the note can be read again.
        choicebutton(text(1), [this] { closeonly(); });
    } else if (type == "8") {
        closeDialog();
        opentansuo();
    }
}

void familyui::type5btnsc(int num, const Strings& thisEvent, const MemberPtr& theMB) {
    Strings parts = split(cell(thisEvent, static_cast<size_t>(num) + 4), ";");
    parts.resize(std::max<size_t>(parts.size(), 2));
    // The three choices differ by place: the first costs money, the second energy, and the third
    // is free, which is why its award stands in the first part.
    if (num == 0) {
        const int cost = number(parts[0]);
        choicebutton(replaced(text(329), "%shuliang", parts[0]), [this, cost, theMB, award = parts[1]] {
            costmoney(cost, "award", theMB, 0, award, "");
        });
    } else if (num == 1) {
        const int cost = number(parts[0]);
        choicebutton(replaced(text(330), "%shuliang", parts[0]),
                     [this, cost, theMB, award = parts[1]] { costjingli(cost, theMB, award); });
    } else {
        choicebutton(text(331), [this, theMB, award = parts[0]] { chosetoaward(award, theMB); });
    }
}

void familyui::costmoney(int cost, const std::string& type, const MemberPtr& mm, int foodnum,
                         const std::string& award, const std::string& next) {
    // Costs are negative numbers: with -50, a cash of 40 is refused and 50 is enough. Both checks
    // come before the payment, so a refusal changes nothing.
    if (gamedata::jixu < -cost) return notice(201);
    // The store may reach 100 but not pass it: 90 + 10 is accepted, 95 + 10 is not.
    if (gamedata::foodnum + foodnum > 100) return notice(1196);
    daycontrol::Instance->jixuchange(cost);
    if (type == "food")
        foodchange(foodnum);
    else if (type == "award")
        chosetoaward(award, mm);
    else if (type == "Saward")
        chosetoaward(award, mm, next);
    notice(1004);
}

void familyui::costjingli(int cost, const MemberPtr& mm, const std::string& award) {
    Familycontrol::Instance->jinglichange(cost);
    chosetoaward(award, mm);
}

// An award is "0" for nothing, "1" for a fixed reminder, or parts joined by & with their values
// after $. So mo$5&jixu$-20 raises the mood by 5 and takes 20 in cash. Keys not listed below are
// ignored.
void familyui::applyAward(const std::string& award, const MemberPtr& catcher) {
    Familycontrol& family = *Familycontrol::Instance;
    // Must precede the "0" case, because closeandshanchu marks the card only with this flag up.
    isshanchu = true;
    ++todaychuli;
    if (award == "0") return closeandshanchu();
    if (award == "1") return changeremind(text(212));
    for (const std::string& part : split(award, "&")) {
        const Strings values = split(part, "$");
        const std::string& key = values[0];
        const int n = values.size() > 1 ? number(values[1]) : 0;
        if (key == "hu" || key == "he" || key == "mo") {
            if (!catcher) {
                Log::line("a family award for nobody: " + part);
                // Only this part is lost; the others still apply.
                continue;
            }
            if (key == "hu")
                family.hungrychange(*catcher, n);
            else if (key == "he")
                family.healthchange(*catcher, n);
            else
                family.moodchange(*catcher, n);
            zfziyuan(n, key == "hu" ? 106 : key == "he" ? 107 : 108, catcher);
        } else if (key == "jixu") {
            daycontrol::Instance->jixuchange(n);
            zfziyuan(n, 112, nullptr);
        } else if (key == "heritage") {
            // Here the first number is the key and the second its value, 0 if left out.
            family.heritagedic[n] = values.size() > 2 ? number(values[2]) : 0;
            if (shouyitext) shouyitext->text = std::to_string(n);
        } else if (key == "jl") {
            family.jinglichange(n);
        }
    }
}

void familyui::chosetoaward(const std::string& award, const MemberPtr& catcher) {
    applyAward(award, catcher);
}

void familyui::chosetoaward(const std::string& award, const MemberPtr& catcher, const std::string& next) {
    applyAward(award, catcher);
    ++todaychuli;
    if (next.empty() || next == "0") return;
    const Strings parts = split(next, "&");
    if (parts.size() < 2) return Log::line("a follow-up without its days: " + next);
    // The two numbers change places: a follow-up of 12&3 calls hxstoryadd(3, 12).
    Familycontrol::Instance->hxstoryadd(number(parts[1]), number(parts[0]));
}

void familyui::zfziyuan(int shuzhi, int zyindex, const MemberPtr& catcher) {
    if (!catcher) {
        // A money loss has nobody to name; the change itself is on the cash counter.
        if (shuzhi > 0) changeremind(text(112));
        return;
    }
    // Zero gets the same wording as a loss.
    std::string line = text(shuzhi > 0 ? 105 : 104);
    line = replaced(replaced(line, "%post", catcher->post), "%ziyuan", text(zyindex));
    changeremind(line);
}

void familyui::changeremind(const std::string& ttt) {
    if (!notechuli) return;
    Object& list = notechuli->at("buttonlist");
    // The choices go as soon as there is something to report, so after a reminder the note can
    // only be closed. Further reminders are added below on lines of their own.
    list.destroyChildren();
    Text& area = list.require<Text>();
    area.text += (area.text.empty() ? "" : "\n") + ttt;
}

void familyui::backtostory(const Strings& miaoshu, int backwhich, const Strings& story) {
    // The third choice is free and cannot be refused, so it skips the cash check.
    if (backwhich == 2) {
        Dispatch(AreaCode::story, StoryEvent::family_back3, story);
        ++todaychuli;
        return shanchu();
    }
    const int cost = miaoshu.size() > 1 ? number(miaoshu[1]) : 0;
    // Checked before the count, the payment and the event, so a refused choice leaves the story
    // waiting.
    if (gamedata::jixu < -cost) return notice(201);
    ++todaychuli;
    daycontrol::Instance->jixuchange(cost);
    // When a reminder follows, the dialog stays open and the card is marked only on closing,
    // through this flag.
    isshanchu = true;
    Dispatch(AreaCode::story, backwhich == 0 ? StoryEvent::family_back1 : StoryEvent::family_back2, story);
    if (miaoshu.size() > 2 && !miaoshu[2].empty()) return changeremind(miaoshu[2]);
    shanchu();
}

void familyui::markOpenCard() {
    if (!notes) return;
    // Cards are compared by content. If two hold the same row, the first one still clickable is
    // marked and the search stops there.
    for (Object* card : notes->children())
        if (fnote* note = card->get<fnote>(); note && note->clickable() && note->thisFstory == nownote)
            return note->markhandled();
}

void familyui::closeDialog() {
    if (notechuli) notechuli->setActive(false);
}

void familyui::shanchu() {
    markOpenCard();
    closeDialog();
}

void familyui::closeandshanchu() {
    // Without a choice made, closing leaves the card open for later. The flag is then dropped, so
    // this note's answer does not mark the next one.
    if (isshanchu) markOpenCard();
    closeDialog();
    isshanchu = false;
}

void familyui::closeonly() { closeDialog(); }
