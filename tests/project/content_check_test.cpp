// The shipped content, checked the way the game will read it. Each test is one kind of fault over every
// table; the fixtures show that each kind is caught. EMBERFOLD_CONTENT_DATA=/path/to/data checks another
// folder.
#include <gtest/gtest.h>

#include "tests/support/content_rules.h"
#include "tests/support/temp_folder.h"

using platform::split;

namespace {

// ---------------------------------------------------------------------------------------------------------
// The fixtures: the least data that passes every check, and one fault put into it at a time.

using Files = std::map<std::string, Strings>;

// Fills the twenty columns of event.csv in order: level lands in monlvl, pay in notuikuan, and the
// one outcome goes into good, neutral and evil alike, so a follow-up given here hangs on all three
// results. A column added to the header in cleanData needs a cell here too.
std::string eventRow(int id, int kind, int level, const std::string& outcome = "",
                     const std::string& special = "", const std::string& pay = "0",
                     const std::string& talk = "") {
    return std::to_string(id) + "," + std::to_string(kind) + ",d,m," + std::to_string(level) +
           ",,,,0;1;2,,,,," + "," + outcome + "," + outcome + "," + outcome + "," + talk + "," + special +
           "," + pay;
}

// The cases further down find their lines by how these rows begin, and the faults they expect name
// these ids and counts, so a row changed here can alter what a case proves. The references into
// files stay valid while more tables are added, because std::map does not move its elements.
Files cleanData() {
    Files files;
    // The rows follow a title, a notes line and the column names; uitext below has only two lines
    // before its rows. Order counts in this table, since the plan takes stories by row: with 105
    // gone, 106 sits where 105 is expected.
    Strings& pool = files["table/storyPool.csv"] = {"storyPool", "notes",
                                                    "id,title,start,horde,type,lastday,hero,level,Conflict"};
    // Three main stories. In story 1 the farmer's talk at 1010 leads on agree to 1020 and ending
    // 14 or 15, on refuse to 1030 and ending 16 or 17. Story 2 walks 2010, 2050, 2060 and 2114 on
    // goon, then tests yeji against 50, 30 and 10 for endings 21, 22 and 23, with 24 when all
    // three fail. Story 3 tests fanrong the same way from its first statement on, for endings 31
    // to 34.
    Strings& all =
        files["table/storyAll.csv"] = {"storyAll",
                                       "notes",
                                       "id,type,contentid,npc,activeaward,isend,one,two,three,daydelay",
                                       "1010,chat,1001,town&farmer,,0,agree;story;1020,refuse;story;1030,,0",
                                       "1020,chufa1,data&mingsheng;>&60;1,,,0,true;end;14,false;end;15,,1",
                                       "1030,chufa1,data&fanrong;>&60;1,,,0,true;end;16,false;end;17,,1",
                                       "2010,empty,,,,0,goon;story;2050,,,0",
                                       "2050,empty,,,,0,goon;story;2060,,,0",
                                       "2060,empty,,,,0,goon;story;2114,,,0",
                                       "2114,empty,,,,0,goon;story;2115,,,0",
                                       "2115,chufa1,data&yeji;>&50;1,,,0,true;end;21,false;story;2116,,0",
                                       "2116,chufa1,data&yeji;>&30;1,,,0,true;end;22,false;story;2117,,0",
                                       "2117,chufa1,data&yeji;>&10;1,,,0,true;end;23,false;end;24,,0",
                                       "3010,chufa1,data&fanrong;>&50;1,,,0,true;end;31,false;story;3020,,0",
                                       "3020,chufa1,data&fanrong;>&30;1,,,0,true;end;32,false;story;3030,,0",
                                       "3030,chufa1,data&fanrong;>&10;1,,,0,true;end;33,false;end;34,,0"};
    // Words in the cells nobody reads are the authors' own business.
    pool.insert(pool.end(),
                {"1,暗影来客,1010,court,0,13,,1,", "2,t,2010,court,0,13,,1,", "3,t,3010,court,0,13,,1,"});
    // Adds a story whose only statement ends it at once (isend 1). The statement's id is the
    // story's with 010 behind it, so story 101 starts at 101010. Pool row and statement are
    // written together because a start without its statement is a dangling reference.
    const auto oneStatement = [&](int story, const std::string& level, const std::string& conflict) {
        const std::string start = std::to_string(story) + "010";
        pool.push_back(std::to_string(story) + ",t," + start + ",town,0,6,," + level + "," + conflict);
        all.push_back(start + ",empty,,,,1,,,,0");
    };
    for (int story = 101; story <= 112; ++story) oneStatement(story, "1", "");
    // Thirty-three small stories. The conflict between 1001 and 1033 can take one away, which
    // leaves 32, exactly what the day slots up to day 13 need. A second conflict, such as 1002
    // with 1003, leaves 31 and is a fault.
    for (int story = 1001; story <= 1033; ++story) oneStatement(story, "1", story == 1001 ? "1033" : "");
    for (int story = 10001; story <= 10007; ++story) oneStatement(story, "1", "");
    // One small story sends a visitor with an investigation.
    std::ranges::replace(all, std::string("1002010,empty,,,,1,,,,0"),
                         std::string("1002010,invest,200001,town&farmer,,0,victory;story;1002020,lose;story;"
                                     "1002020,boom;story;1002020,0"));
    // All three replies of 1002010 (victory, lose and boom) lead here. The replacement above
    // matches the whole line that oneStatement wrote and changes nothing if the two texts differ,
    // so they must be edited together.
    all.push_back("1002020,empty,,,,1,,,,0");

    // A branch cell pairs a key with a dialogue: talk 1001 opens with 100 at dialogue 11, whose
    // answers yes and no lead to 12 and 13. Those close with agree and refuse, the two replies
    // statement 1010 has slots for. Talk 2001 belongs to investigation 200001 and has to reach
    // auto&confirm, or the quest could not be taken.
    files["table/chatdia.csv"] = {"chatdia", "notes", "id,des,branch", "1001,老霍布,100;11,yes;12,no;13",
                                  "2001,x,100;21"};
    // 18010 and 18011 form an outing and belong to no talk: Follow leads to the second, whose
    // Leave&000 is the way out.
    files["table/dialogue.csv"] = {"dialogue",
                                   "notes",
                                   "id",
                                   "11,chat&Yes&yes;chat&No&no,,0#Wolves again.",
                                   "12,auto&end,agree,0#Thank you.",
                                   "13,auto&end,refuse,0#Pity.",
                                   "21,auto&confirm,,0#Will you look into it?",
                                   "18010,Follow&18011,,Someone calls.",
                                   "18011,Leave&000,,He is gone."};
    // The number behind the dollar sign is a text id. Award 1 and label.json share text 9001, so
    // one bad row in uitext can be reported under either user.
    files["table/award.csv"] = {"award", "notes", "id,note,item1,item2,item3",
                                "1,a tip,gold;5$9001,favor;town;5,"};
    // The cases use 19 as the ending that does not exist, so that id has to stay out of
    // kFixedEndings. In the same way the note cases need 1, 100 and 105 to be in kFixedNotes.
    Strings& endings = files["table/end.csv"] = {"end", "notes", "id,title,content"};
    for (int id : kFixedEndings) endings.push_back(std::to_string(id) + ",An end,It ends.");
    Strings& notes = files["table/note.csv"] = {"note", "notes", "id,kind,content"};
    for (int id : kFixedNotes) notes.push_back(std::to_string(id) + ",tongzhi,A decree.");
    // A character is found by faction and key together, as in town&farmer. The hero cell of
    // brannoch must hold three or four numbers; 3;0 is reported.
    files["table/npc.csv"] = {"npc",
                              "notes",
                              "faction,key,post,name,hero,model",
                              "town,farmer,Farmer,Hob,,farmer&&",
                              "postoffice,postman,Postman,Wren,,postman&&",
                              "theimp,imp,Imp,Soot,,monk&0.6&1",
                              "heros,brannoch,Knight,Brannoch,3;0;3,H_ZS_M&&"};

    // Rows go in by rising id, because the daily draw stops at the first id above its band. Event
    // 3 brings 200101 on each of its outcomes, since only a special hunt's result closes the
    // tutorial.
    Strings& events =
        files["table/event.csv"] = {"event", "notes",
                                    "id,type,des,mon,monlvl,boomcd,frlose,timeneed,occlimit,consignor,"
                                    "chalimit,initialandmax,investboom,onlyend,good,neutral,evil,talk,"
                                    "special,notuikuan",
                                    eventRow(2, 0, 1), eventRow(3, 1, 1, "200101;The fox ran.")};
    // One hunt for each level from 1 to 20, so taking out 100007 leaves level 7 without a row.
    for (int level = 1; level <= 20; ++level) events.push_back(eventRow(100000 + level, 0, level));
    events.push_back(eventRow(200001, 1, 2, "", "", "0", "2001"));
    // Level 2 is already held by 200001, so levels 3 to 14 become 200002 to 200013, and 200008 is
    // the row of level 9.
    for (int level = 3; level <= 14; ++level) events.push_back(eventRow(199999 + level, 1, level));
    // The special hunt (kind 2) that event 3 leads to. It has no follow-up of its own; one to
    // 200001, which is kind 1, would be filed in no list.
    events.push_back(eventRow(200101, 2, 2));
    // Five stage advances, from 300001 at level 4 to 300005 at level 20. They are counted by kind,
    // so a row 600001 of kind 3 makes a sixth.
    for (int stage = 1; stage <= 5; ++stage) events.push_back(eventRow(300000 + stage, 3, 4 * stage));
    // Cargo rows 500001 to 500007, all of level 2. The special code 10 is what keeps a cargo row's
    // city.
    for (int cargo = 2; cargo <= 8; ++cargo) events.push_back(eventRow(499999 + cargo, 2, 2, "", "10"));

    Strings& family = files["table/familyevent.csv"] = {"familyevent", "notes",
                                                        "id,des,isFM,type,chose1,chose2,chose3,jingli"};
    // Each fixed note carries %shuliang, so a twin that drops the placeholder from note 15 can be
    // told from its table.
    for (int id : kFixedFamilyNotes) family.push_back(std::to_string(id) + ",%shuliang today.,0,0,,,,");
    // Member 1 gets notes 101 to 104 and member 2, a child, 201 to 204. Between them a member's
    // notes must touch hu, he and mo; once 203 changes jl instead of mo, the child has no random
    // note for mo.
    for (const auto& [first, member] : {std::pair{101, "1"}, std::pair{201, "2"}}) {
        const std::string m = member, n = std::to_string(first);
        family.push_back(n + ",Supper.," + m + ",1,Eat;0;hu$5,,,");
        // The last part of the choice is a follow-up and its wait in days: 1001&1 comes a day
        // later. With 1001&0 it would be filed under a day whose notes are already collected.
        family.push_back(std::to_string(first + 1) + ",A cough.," + m + ",3,Rest;0;he$5;1001&1,,,");
        // Type 4 notes always concern a child, so only member 2 gets the dream, and member 1 has
        // mo touched by a type 1 note instead. A placeholder in place of the amount still counts
        // as touching mo.
        family.push_back(m == "2" ? std::to_string(first + 2) + ",A dream.,2,4,Sing;0;mo$%shuliang,,,"
                                  : std::to_string(first + 2) + ",A song.,1,1,Sing;0;mo$5,,,");
        family.push_back(std::to_string(first + 3) + ",A sprain.," + m + ",5,-10;he$5,-5;he$5,he$-5,");
    }
    // 300 concerns no member (isFM 0) and changes no need, so a family without children can draw
    // it as well. 1001 is the follow-up that both coughs name.
    family.insert(family.end(), {"300,News.,0,7,Read;Roads are safe.,,,", "401,A letter from afar.,0,0,,,,",
                                 "1001,Thanks.,0,1,Take;0;jixu$10,,,"});

    Strings& tavern = files["table/TavernTalks.csv"] = {
        "TavernTalks", "notes", "id,note,npc,choice,action,offer,note2,need,title,talk"};
    // Characters 0, 1 and 3 get eight talks each, numbered from who * 100 + 10, so the keeper's
    // are 110 to 117. Without the eighth the keeper has nothing new to say at favour 160. Only 110
    // carries an action.
    for (int who : {0, 1, 3})
        for (int k = 0; k < 8; ++k)
            tavern.push_back(std::to_string(who * 100 + 10 + k) + ",," + std::to_string(who) + ",," +
                             (who == 1 && k == 0 ? "bmpath" : "") + ",1,,,Ask,Well.");
    // The broker's chain: the choice in 190 names 191, and the action end in 191 closes it. Both
    // rows must belong to character 0, since a choice is looked up among the talks of its own
    // character.
    tavern.insert(tavern.end(), {"190,,0,Yes&191,,,,,,Do you want out?", "191,,0,,end,,,,,Then go."});
    Strings& market = files["table/blackmarket.csv"] = {"blackmarket", "notes", "id,name,des,price"};
    for (int id :
         {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 21, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42})
        market.push_back(std::to_string(id) + ",Goods,Fine goods.,40");
    // The twins start as exact copies, so a case that edits one of the two files makes them differ
    // in just that place. The loop has to stay below the tables it copies: for a table not yet
    // filled, operator[] would give an empty twin.
    for (const char* table : kTwinnedTables)
        files["table/" + std::string(table) + "EN.csv"] = files["table/" + std::string(table) + ".csv"];

    // A row is id, Chinese, English. Besides 9001, these are texts for the stories; the shop shows
    // 1500 for story 112.
    Strings& texts = files["table/uitext.csv"] = {"uitext", "0,skipped,skipped", "9001,小费,A tip"};
    for (int id : {1081, 1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1090, 1091, 1092, 1093, 1094, 1500})
        texts.push_back(std::to_string(id) + ",故事,A story");
    files["UI/label.json"] = {R"({"name": "a", "components": {"Text_bendihua": {"uitextnum": 9001}}})"};
    // Cut into three lines so that a case can swap the point alone. A replacement has to keep the
    // closing comma, or the joined text is no longer valid JSON. Statement 1020 and ending 14 both
    // belong to main story 1, which this file draws.
    files["UI/storyline/Story1dark.json"] = {
        R"({"name": "Story1dark", "children": [{"name": "view", "children": [)",
        R"({"name": "point", "children": [{"name": "p", "components": {"StoryLine_point": {"StoryStateID": 1020}}}]},)",
        R"({"name": "end", "children": [{"name": "e", "components": {"storyline_end": {"EndID": "14"}}}]}]}]})"};
    return files;
}

// Writes real files so that the fixtures go through the same loadContent as the shipped folder.
// The result must hold all it needs by itself, because data goes out of scope on return.
Content written(const Files& files) {
    TempFolder data;
    for (const auto& [file, lines] : files) data.write(file, join(lines, "\n") + "\n");
    return loadContent(data.path());
}

// Edits of one file: the line that begins with `start` changes, goes, or a line is added.
std::function<void(Files&)> replace(std::string file, std::string start, std::string line) {
    // The lambda copies its arguments, as the edit runs after the call that made it. Only the
    // first matching line changes, and it is replaced whole. The start should include its comma:
    // 1, finds row 1, while a bare 1 would also fit 1010. A start that fits no line throws, so a
    // case that no longer matches the fixtures shows itself.
    return [=](Files& files) {
        for (std::string& at : files.at(file))
            if (at.starts_with(start)) return void(at = line);
        throw std::logic_error("no line " + start + " in " + file);
    };
}
std::function<void(Files&)> remove(std::string file, std::string start) {
    // Takes out all matching lines and, unlike replace, does not complain when there are none;
    // such a case fails later because its fault is not found.
    return [=](Files& files) {
        std::erase_if(files.at(file), [&](const std::string& at) { return at.starts_with(start); });
    };
}
std::function<void(Files&)> append(std::string file, std::string line) {
    // The line goes to the very end, which in event.csv means behind the highest id. One case
    // relies on that to put a hunt out of order.
    return [=](Files& files) { files.at(file).push_back(line); };
}
std::function<void(Files&)> both(std::function<void(Files&)> a, std::function<void(Files&)> b) {
    // Runs a before b. The misplaced hunt needs that order: its row is removed and then appended,
    // and the other way round the removal would take the new row too, since both begin with
    // 100003.
    return [=](Files& files) { a(files), b(files); };
}

// The fault is the whole text of one entry, worded exactly as the check reports it, so rewording a
// rule means changing its cases here. The field what appears only in the message of a failing
// case.
struct Broken {
    const char* what;
    std::function<void(Files&)> edit;
    std::string fault;
};

// The clean data comes first: if the check already found something there, a fault found later
// would not prove that the edit caused it.
void expectCaught(Faults (*check)(const Content&), const std::vector<Broken>& cases) {
    EXPECT_EQ(describe(check(written(cleanData()))), "none") << "the clean data";
    for (const Broken& broken : cases) {
        // A new set for each case, so that no edit carries over into the next.
        Files files = cleanData();
        broken.edit(files);
        const Faults faults = check(written(files));
        // The wanted fault has to be among those found, not the only one, since one edit can break
        // more than one thing. Taking 105 out of storyPool, for instance, moves up the stories
        // behind it as well.
        EXPECT_TRUE(std::ranges::find(faults, broken.fault) != faults.end())
            << broken.what << "\n  wanted: " << broken.fault << "\n  found: " << describe(faults);
    }
}

const std::string kAll = "table/storyAll.csv", kEvents = "table/event.csv", kFamily = "table/familyevent.csv",
                  kTavern = "table/TavernTalks.csv", kPool = "table/storyPool.csv";

// ---------------------------------------------------------------------------------------------------------

const Content& shipped() {
    // Loaded once, at the first call, and shared by the tests that read it. A test that needs
    // altered content has to work on a copy.
    static const Content content = loadContent(contentFolder());
    return content;
}

TEST(Content, EveryIdNamesARowThatExists) { EXPECT_EQ(describe(danglingReferences(shipped())), "none"); }
TEST(Content, EveryStoryReachesAnEnd) { EXPECT_EQ(describe(storiesWithoutEnd(shipped())), "none"); }
// Texts named by the content and texts named by the code go into one list, so a single failure
// shows both.
TEST(Content, EveryTextInUseHasBothLanguages) {
    Faults faults = textsWithoutBothLanguages(shipped());
    std::ranges::move(textsTheCodeNames(shipped()), std::back_inserter(faults));
    EXPECT_EQ(describe(faults), "none");
}
TEST(Content, TablesWithoutAnEnglishTwinHoldNoChinese) {
    EXPECT_EQ(describe(untranslatedWords(shipped())), "none");
}
TEST(Content, EnglishTwinsMatchTheirTables) { EXPECT_EQ(describe(twinsThatDisagree(shipped())), "none"); }
TEST(Content, TheDrawsFindTheRowsTheyNeed) { EXPECT_EQ(describe(missingDrawRows(shipped())), "none"); }

// Each case cuts one link between two tables, or between a table and the game's own lookups. The
// appended statements 1050 to 1052 are reached from no story, which shows that the check goes over
// all rows and not only over those a story comes to.
TEST(Content, BrokenReferencesAreCaught) {
    // Two cases swap the same story-line point for different reasons: 1099 is no statement at all,
    // while 2050 exists but belongs to story 2, so a point drawn for story 1 would never unlock.
    expectCaught(
        danglingReferences,
        {{"a slot to a statement that is not there",
          replace(kAll, "1010,", "1010,chat,1001,town&farmer,,0,agree;story;1099,refuse;story;1020,,0"),
          "storyAll 1010: no statement 1099"},
         {"a chat without its conversation", append(kAll, "1050,chat,1999,town&farmer,,1,,,,0"),
          "storyAll 1050: no conversation 1999 in chatdia"},
         {"a character nobody cast", append(kAll, "1051,empty,,town&nobody,,1,,,,0"),
          "storyAll 1051: no character town&nobody in npc"},
         {"an award that is not there", append(kAll, "1052,empty,,,77,1,,,,0"),
          "storyAll 1052: no award 77 in award"},
         {"an ending that is not there",
          replace(kAll, "1020,", "1020,chufa1,data&mingsheng;>&60;1,,,0,true;end;19,false;end;15,,1"),
          "storyAll 1020: no ending 19 in end"},
         {"a trigger on a faction nobody cast",
          replace(kAll, "1020,", "1020,chufa1,guild&favor;>&5;1,,,0,true;end;14,false;end;15,,1"),
          "storyAll 1020: no faction guild"},
         {"a conversation's dialogue", replace("table/chatdia.csv", "1001,", "1001,x,100;11,yes;12,no;14"),
          "chatdia 1001: no dialogue 14 in dialogue"},
         {"an answer that leads nowhere in its conversation",
          replace("table/dialogue.csv", "11,", "11,chat&Yes&yes;chat&Maybe&maybe,,0#Wolves again."),
          "chatdia 1001: no branch maybe for dialogue 11"},
         {"an event's follow-up", replace(kEvents, "3,", eventRow(3, 1, 1, "999999;Gone.")),
          "event 3: no follow-up 999999 in event"},
         {"a family note's follow-up", replace(kFamily, "102,", "102,A cough.,1,3,Rest;0;he$5;7777&1,,,"),
          "familyevent 102: no follow-up 7777 in familyevent"},
         {"a family award nobody reads", replace(kFamily, "101,", "101,Supper.,1,1,Eat;0;food$5,,,"),
          "familyevent 101: no family award key food"},
         {"a tavern talk's choice", replace(kTavern, "190,", "190,,0,Yes&199,,,,,,Do you want out?"),
          "TavernTalks 190: no talk 199 of character 0"},
         {"an award verb", replace("table/award.csv", "1,", "1,a tip,glod;5,"),
          "award 1: no award verb glod"},
         {"a story-line point",
          replace(
              "UI/storyline/Story1dark.json", R"({"name": "point")",
              R"({"name": "point", "children": [{"name": "p", "components": {"StoryLine_point": {"StoryStateID": 1099}}}]},)"),
          "UI/storyline/Story1dark.json: no statement 1099 for its StoryLine_point"},
         {"a note the day start mails", remove("table/note.csv", "105,"),
          "the day start: no note 105 in note"},
         {"a story's first statement", remove(kAll, "3010,"), "storyPool 3: no statement 3010"},
         {"an outing's next row", replace("table/dialogue.csv", "18011,", "18011,Leave&18019,,He is gone."),
          "dialogue 18011: no next row of the outing 18019 in dialogue"},
         {"a story-line point of another story",
          replace(
              "UI/storyline/Story1dark.json", R"({"name": "point")",
              R"({"name": "point", "children": [{"name": "p", "components": {"StoryLine_point": {"StoryStateID": 2050}}}]},)"),
          "UI/storyline/Story1dark.json: statement 2050 is not one main story 1 comes to, so it never "
          "unlocks"},
         {"a note of no kind the board shows", replace("table/note.csv", "100,", "100,leter,A decree."),
          "note 100: no note kind leter (letter, tongzhi or chatletter)"},
         {"a wait that is no day count", replace(kAll, "2050,", "2050,empty,,,,0,goon;story;2060,,,soon"),
          "storyAll 2050: no day count 0 to 99 in daydelay soon"},
         {"the market's arena pass", remove("table/blackmarket.csv", "21,"),
          "the market: no goods 21 in blackmarket"},
         {"an event row without its level",
          replace(kEvents, "100005,", "100005,0,d,m,x,,,,0;1;2,,,,,,,,,,,0"), "event 100005: no level in x"},
         {"a story hero who cannot be made",
          replace("table/npc.csv", "heros,", "heros,brannoch,Knight,Brannoch,3;0,H_ZS_M&&"),
          "npc heros&brannoch: no hero description of three or four numbers in 3;0"},
         {"the postman", remove("table/npc.csv", "postoffice,"),
          "the postman: no character postoffice&postman in npc"}});
}

// A story can get stuck in two ways: its slots lead round or nowhere, or a statement gives a reply
// that no slot hears. When 2115 points back to 2114 the two go round for ever, and the fault names
// 2114.
TEST(Content, StoriesThatCannotEndAreCaught) {
    // Which replies must be heard depends on the statement: true and false for a test, agree and
    // refuse for talk 1001, goon for an empty one, and boom beside victory and lose for an
    // investigation that may expire. Reaching some ending is not enough for a main story: with 16
    // in both slots of 1030, ending 17 is missed, and story 3 may not close with 24, which belongs
    // to story 2.
    expectCaught(
        storiesWithoutEnd,
        {{"a loop with no way out", replace(kAll, "2115,", "2115,empty,,,,0,goon;story;2114,,,0"),
          "story 2: statement 2114 never reaches an end"},
         {"a statement with nowhere to go", replace(kAll, "2060,", "2060,empty,,,,0,,,,0"),
          "story 2: statement 2060 never reaches an end"},
         {"a test with one verdict unheard",
          replace(kAll, "1020,", "1020,chufa1,data&mingsheng;>&60;1,,,0,true;end;14,,,1"),
          "storyAll 1020: no slot for the verdict false"},
         {"a conversation's answer unheard",
          replace(kAll, "1010,", "1010,chat,1001,town&farmer,,0,agree;story;1020,,,0"),
          "storyAll 1010: no slot for the reply refuse"},
         {"a note waiting for a chat's answer",
          replace(kAll, "2050,", "2050,note,1,,,0,agree;story;2060,,,0"),
          "storyAll 2050: none of its slots hears what a note statement replies"},
         {"a slot that runs an award and then waits",
          replace(kAll, "2050,", "2050,empty,,,,0,goon;award;1,,,0"),
          "storyAll 2050: after goon;award;1 the story waits for a reply that never comes"},
         {"a talk that cannot be closed", replace("table/dialogue.csv", "12,", "12,,agree,0#Thank you."),
          "chatdia 1001: dialogue 12 has neither answers nor an end, so the talk cannot be closed"},
         {"an outing that goes round",
          replace("table/dialogue.csv", "18011,", "18011,Again&18010,,He is gone."),
          "dialogue 18010: the sewer's outing never reaches its way out (000)"},
         {"a main story that misses one of its endings",
          replace(kAll, "1030,", "1030,chufa1,data&fanrong;>&60;1,,,0,true;end;16,false;end;16,,1"),
          "story 1: its ending 17 is never reached"},
         {"a main story that ends with another's ending",
          replace(kAll, "3030,", "3030,chufa1,data&fanrong;>&10;1,,,0,true;end;33,false;end;24,,0"),
          "story 3: it ends with 24, which is not one of its own endings"},
         {"the mortgage paid off, with the story waiting for goon",
          replace(kAll, "2050,", "2050,homepay,,,,0,goon;story;2060,,,0"),
          "storyAll 2050: none of its slots hears what a homepay statement replies"},
         {"a quest that may expire unheard",
          replace(kAll, "1002010,",
                  "1002010,invest,200001,town&farmer,,0,victory;story;1002020,lose;story;1002020,,0"),
          "storyAll 1002010: its investigation may expire, and no slot hears boom"},
         {"a chat with nobody to hold it",
          replace(kAll, "1010,", "1010,chat,1001,,,0,agree;story;1020,refuse;story;1020,,0"),
          "storyAll 1010: a chat statement names no character, so nobody comes to talk"},
         {"a hero's talk in a story without a hero",
          replace(kAll, "2050,", "2050,Sheronowtalk,1001,,,0,agree;story;2060,refuse;story;2060,,0"),
          "storyAll 2050: a Sheronowtalk statement needs its story's hero, and story 2 names none"}});
}

// The row can be missing, its English empty, or its English written in Chinese. The fault names
// the user of the text and not the uitext row, because that is where a player would meet it.
TEST(Content, TextsMissingALanguageAreCaught) {
    expectCaught(textsWithoutBothLanguages,
                 {{"a template's text",
                   replace("UI/label.json", "{",
                           R"({"name": "a", "components": {"Text_bendihua": {"uitextnum": 9999}}})"),
                   "UI/label.json: text 9999 has no row in uitext"},
                  {"a text without English", replace("table/uitext.csv", "9001,", "9001,小费,"),
                   "UI/label.json: text 9001 has no English"},
                  {"a text whose English is Chinese", replace("table/uitext.csv", "9001,", "9001,小费,小费"),
                   "award 1: text 9001 has Chinese for its English"},
                  {"an award's own line", replace("table/award.csv", "1,", "1,a tip,gold;5$9002,"),
                   "award 1: text 9002 has no row in uitext"},
                  {"a story the shop sells", remove("table/uitext.csv", "1500,"),
                   "storyPool 112 in the shop: text 1500 has no row in uitext"}});
}

// Works on the shipped content instead of the fixtures, since the ids the code names, such as 1444
// and 1475, have no rows in cleanData.
TEST(Content, TextsTheCodeShowsAreChecked) {
    // A copy, so that the shared content stays whole for the other tests.
    Content lacking = shipped();
    lacking.texts.erase(1444);
    // Cell 1 of a text is the English; the row itself stays, so this gives a different fault from
    // the erased 1444.
    lacking.texts[1475][1].clear();
    const Faults faults = textsTheCodeNames(lacking);
    for (const char* fault : {"story/runtime/storycontrol_statements.cpp: text 1444 has no row in uitext",
                              "tavern/talk/chatqipao.cpp: text 1475 has no English"})
        EXPECT_TRUE(std::ranges::find(faults, fault) != faults.end()) << fault << describe(faults);
}

// The clean data already has Chinese in a story's title and in the second cell of a conversation,
// and neither is reported; the cases put it into cells where it counts. Cells are numbered from 1,
// so the second branch of conversation 1001 is cell 4.
TEST(Content, ChineseInTablesWithoutATwinIsCaught) {
    expectCaught(
        untranslatedWords,
        {{"a story's faction", replace(kPool, "2,", "2,t,2010,宫廷,0,13,,1,"),
          "storyPool 2: Chinese in horde, which has no English twin: 宫廷"},
         {"a statement's content", replace(kAll, "2050,", "2050,empty,你好,,,0,goon;story;2060,,,0"),
          "storyAll 2050: Chinese in contentid, which has no English twin: 你好"},
         {"a conversation's branch", replace("table/chatdia.csv", "1001,", "1001,x,100;11,是;12,no;13"),
          "chatdia 1001: Chinese in cell 4, which has no English twin: 是;12"}});
}

// All edits go to the EN file and leave the table as it was. Words may differ between the two, but
// ids, cell counts, keys, numbers and placeholders may not: a cost of -5 where the table has 0 is
// a fault. Rows of npc are matched by faction and key, hence town&farmer.
TEST(Content, TwinsThatDisagreeAreCaught) {
    expectCaught(
        twinsThatDisagree,
        {{"an id the twin lacks", remove("table/noteEN.csv", "105,"), "noteEN lacks 105"},
         {"an id only the twin has", append("table/endEN.csv", "99,A stray end,It ends."),
          "endEN has 99, which end lacks"},
         {"a cell too many", replace("table/noteEN.csv", "1,", "1,tongzhi,A decree.,again"),
          "noteEN 1: 4 cells, note has 3"},
         {"a level the twin changed", replace("table/eventEN.csv", "100001,", eventRow(100001, 0, 2)),
          "eventEN 100001: its keys or numbers differ from event's"},
         {"a family choice's cost the twin changed",
          replace("table/familyeventEN.csv", "101,", "101,Supper.,1,1,Eat;-5;hu$5,,,"),
          "familyeventEN 101: its keys or numbers differ from familyevent's"},
         {"a placeholder the twin dropped",
          replace("table/familyeventEN.csv", "15,", "15,Enough today.,0,0,,,,"),
          "familyeventEN 15: its placeholders differ from familyevent's"},
         {"a cast member the twin lacks", remove("table/npcEN.csv", "town,farmer"),
          "npcEN lacks town&farmer"},
         {"Chinese left in the English", replace("table/endEN.csv", "14,", "14,An end,结局"),
          "endEN 14: Chinese in cell 3: 结局"}});
}

TEST(Content, DrawsThatFindNothingAreCaught) {
    // Every small story but two above the first days' level limit.
    const auto highLevels = [](Files& files) {
        // Rewrites 1003 to 1033 with level 9 and no conflict, so 1003 becomes
        // 1003,t,1003010,town,0,6,,9, and its start still exists. Only 1001 and 1002 stay at level
        // 1, two stories for the three slots up to day 1.
        for (std::string& line : files.at(kPool))
            if (const int id = number(split(line, ",")[0], 0); id >= 1003 && id <= 1033)
                line = std::to_string(id) + ",t," + std::to_string(id) + "010,town,0,6,,9,";
    };
    // Drops member 1's notes and also 300, which concerns nobody and could still be drawn. The
    // 200s stay, but they are for children (isFM 2), and 401 lies outside the drawn ids 100 to
    // 399.
    const auto onlyChildNotes = [](Files& files) {
        std::erase_if(files.at(kFamily), [](const std::string& line) {
            const int id = number(split(line, ",")[0], 0);
            return (id >= 100 && id < 200) || id == 300;
        });
    };
    // These rows exist and read well, yet a draw, a list or a day slot would find nothing. Many
    // cases depend on ids and counts from cleanData: level 9 is missing because 200008 is the
    // investigation of that level, and a medium story with lastday 13 falls on day 0, while the
    // clean value 6 keeps it inside the run.
    expectCaught(
        missingDrawRows,
        {{"a hunt level with no row", remove(kEvents, "100007,"),
          "event: no hunt of level 7 (kind 0, ids 100000-199999)"},
         {"an investigation level with no row", remove(kEvents, "200008,"),
          "event: no investigation or special hunt of level 9 (ids 200000-299999)"},
         {"a hunt after the investigations",
          both(remove(kEvents, "100003,"), append(kEvents, eventRow(100003, 0, 3))),
          "event 100003: out of order after 500007, and the daily draw stops at the first id above its band"},
         {"a cargo row that loses its city", replace(kEvents, "500003,", eventRow(500003, 2, 2)),
          "event 500003: a cargo row needs special code 10 to keep its city"},
         {"a sixth stage advance", append(kEvents, eventRow(600001, 3, 20)),
          "event: 6 stage advances, and the stages need 5"},
         {"a follow-up no list files", replace(kEvents, "200101,", eventRow(200101, 2, 2, "200001;Again.")),
          "event 200101: follow-up 200001 is of kind 1, which no list files"},
         {"an event nothing brings", append(kEvents, eventRow(600002, 1, 3)),
          "event 600002: outside every list: no draw, follow-up or statement brings it"},
         {"a visitor's investigation that is never confirmed",
          replace("table/dialogue.csv", "21,", "21,auto&end,,0#Will you look into it?"),
          "storyAll 1002010: investigation 200001 comes with a visitor whose talk 2001 never reaches "
          "auto&confirm, so it can never be taken"},
         {"a hunt statement on an investigation", append(kAll, "1053,hunt,200001,,,1,,,,0"),
          "storyAll 1053: event 200001 of kind 1 goes to no list from a hunt statement"},
         {"a tutorial letter with no special hunt after it",
          replace(kEvents, "3,", eventRow(3, 1, 1, "0;The fox ran.")),
          "event 3: outcome good brings no special hunt, and only a special hunt's result closes the "
          "tutorial"},
         {"a tutorial quest that cannot be paid off", replace(kEvents, "2,", eventRow(2, 0, 1, "", "", "1")),
          "event 2: payment rule 1 leaves the tutorial's result no choice it allows"},
         {"a medium story missing, so that the rest slip a row", remove(kPool, "105,"),
          "storyPool: row 9 holds 106, the plan takes story 105 from there"},
         {"a medium story whose day falls outside the run",
          replace(kPool, "106,", "106,t,106010,town,0,13,,1,"),
          "storyPool 106: lastday 13 puts it on day 0, outside the run"},
         {"too few small stories for the first days", highLevels,
          "storyPool: 2 small stories of level 3 or less that no conflict can take away, and the day slots "
          "up "
          "to day 1 take 3"},
         {"a conflict that empties a slot", replace(kPool, "1002,", "1002,t,1002010,town,0,6,,1,1003"),
          "storyPool: 31 small stories of level 13 or less that no conflict can take away, and the day slots "
          "up to day 13 take 32"},
         {"a family follow-up due today", replace(kFamily, "102,", "102,A cough.,1,3,Rest;0;he$5;1001&0,,,"),
          "familyevent 102: follow-up 1001&0 is filed under a day whose notes are already collected, so it "
          "never shows"},
         {"a need no note of a member touches", replace(kFamily, "203,", "203,A dream.,2,4,Sing;0;jl$5,,,"),
          "familyevent: no random note for a child touches mo"},
         {"a dream the wife cannot have", replace(kFamily, "203,", "203,A dream.,1,4,Sing;0;mo$5,,,"),
          "familyevent 203: a type 4 note always concerns a child, so its isFM must be 2"},
         {"a need change that concerns nobody", replace(kFamily, "101,", "101,Supper.,0,1,Eat;0;hu$5,,,"),
          "familyevent 101: changes a need but concerns no member (isFM 0)"},
         {"a family without children", onlyChildNotes,
          "familyevent: a family without children has no random note to draw (ids 100-399, isFM not 2)"},
         {"a favour step with nothing to say", remove(kTavern, "117,"),
          "TavernTalks: the keeper has nothing new to say at favour 160"},
         {"the broker's chain that never closes", replace(kTavern, "191,", "191,,0,,,,,,,Then go."),
          "TavernTalks: the broker's talk 190 never reaches the action end"}});
}

}  // namespace
