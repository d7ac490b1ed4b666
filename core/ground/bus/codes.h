#pragma once

// The vocabulary of the bus. A code means something only in the area it is sent to, so each comment names
// the areas it travels in and the type of its payload there (see message.h). A story name id is
// {story object name, statement id}.

struct AreaCode {
    static constexpr int UI = 0;
    static constexpr int Audio = 1;
    static constexpr int Event = 2;
    static constexpr int hero = 3;
    static constexpr int story = 4;
    static constexpr int Family = 5;
};

struct UIEvent {
    static constexpr int dragyc = 0;               // UI: bool
    static constexpr int gowork = 1;               // UI, Event: ignored
    static constexpr int dianxs = 2;               // UI: EventPtr
    static constexpr int heroin = 3;               // UI: Ref<Object>
    static constexpr int heroout = 4;              // UI: Ref<Object>
    static constexpr int uiclose = 5;              // UI: the panel that gives its pause back
    static constexpr int dayover2 = 7;             // UI, Family: ignored; hero: Heroes
    static constexpr int startnewday = 8;          // UI: ignored
    static constexpr int newdayrdy = 9;            // UI, Event, hero, story: ignored
    static constexpr int herochat = 10;            // UI: ignored; Event, hero: HeroPtr
    static constexpr int xsdestroy = 11;           // UI: EventPtr
    static constexpr int uiopen = 12;              // UI: the panel that holds play paused
    static constexpr int heronotfull = 13;         // UI: ignored
    static constexpr int dayover01 = 14;           // UI: ignored
    static constexpr int investinst = 15;          // UI: EventPtr
    static constexpr int diaochaok = 16;           // UI: PartyPtr
    static constexpr int endok = 17;               // UI: int, ending id
    static constexpr int opentable = 18;           // UI: ignored
    static constexpr int notechufa = 19;           // Unused
    static constexpr int dianFnote = 20;           // UI: Strings
    static constexpr int callreminder = 21;        // UI: std::string
    static constexpr int Creminder = 22;           // UI: Choiceminder
    static constexpr int startnewturn = 23;        // UI, hero, story, Family: ignored
    static constexpr int awarminder = 24;          // UI: std::string
    static constexpr int textgengxin = 25;         // Unused
    static constexpr int mailadd = 26;             // UI: Strings
    static constexpr int scbianqian = 27;          // UI: EventPtr
    static constexpr int npcinvest = 28;           // UI: EventPtr
    static constexpr int htalk = 29;               // UI: HeroPtr; hero: ignored
    static constexpr int desTBevent = 30;          // UI: EventPtr
    static constexpr int imptalk = 31;             // UI: int, text id
    static constexpr int impclose = 32;            // UI: bool
    static constexpr int blurbg = 33;              // UI: bool
    static constexpr int savefile = 34;            // UI: ignored
    static constexpr int selectlife = 35;          // UI: ignored
    static constexpr int loadfile = 36;            // UI: ignored
    static constexpr int gamesetting = 37;         // UI: ignored
    static constexpr int showtutorial = 38;        // UI: int, tutorial step
    static constexpr int scnote = 39;              // UI: ignored
    static constexpr int closeallhero = 40;        // UI: nothing
    static constexpr int herotitleshow = 41;       // UI: Ref<Object>
    static constexpr int herotitleclose = 42;      // UI: nothing
    static constexpr int closetutorial = 43;       // UI: int, 4 to close the mask
    static constexpr int changeheroname = 44;      // UI: Ref<Object>
    static constexpr int openBaojia = 45;          // UI: Ref<Object>
    static constexpr int Bshop_showreminder = 46;  // UI: std::string
    static constexpr int Bshop_showchoice = 47;    // UI: Ref<Object>
    static constexpr int Bshop_changexulie = 48;   // UI: std::vector<int>
    static constexpr int Bshop_choosestory = 49;   // UI: Ref<Object>
    static constexpr int Equipshop_click = 50;     // UI: Ref<Object>
    static constexpr int Equipstore_click = 51;    // UI: Ref<Object>
    static constexpr int Equipstore_sell = 52;     // UI: Ref<Object>
    static constexpr int showTaverntips = 53;      // UI: std::string
    static constexpr int showMMCtips = 54;         // UI: std::string
    static constexpr int showgiveitem = 55;        // UI: HeroPtr
    static constexpr int clearBfstart = 56;        // UI: ignored
    static constexpr int heroicontishi = 57;       // UI: HeroPtr
    static constexpr int openHdetail = 58;         // UI: HeroPtr
    static constexpr int cgnotready = 59;          // UI: std::string
    static constexpr int cgready = 60;             // UI: int, ending id
    static constexpr int ZhiyuanIN = 61;           // UI: Ref<Object>
    static constexpr int FightStart = 62;          // UI: PartyPtr
};

struct AudioEvent {
    static constexpr int Change_Maudio = 0;    // Audio: int, music id
    static constexpr int audio_closedoor = 1;  // Audio: ignored
    static constexpr int audio_chatbtn = 2;    // Audio: ignored
    static constexpr int audio_bell = 3;       // Audio: ignored
};

struct EventEvent {
    static constexpr int xsproduce = 100;        // Event: EventPtr
    static constexpr int xsnotproduce = 101;     // Event: EventPtr
    static constexpr int gowork = 102;           // Unused
    static constexpr int gotask = 103;           // UI, Event: PartyPtr
    static constexpr int eventproduce = 104;     // Unused
    static constexpr int resultok = 106;         // UI: PartyPtr
    static constexpr int boomstring = 107;       // UI: EventPtr
    static constexpr int mingshengchange = 108;  // Event: ignored
    static constexpr int sucess = 109;           // Event: EventPtr
    static constexpr int boomevent = 110;        // UI: EventPtr
    static constexpr int noxs = 111;             // UI: ignored
    static constexpr int lose = 112;             // UI, Event: EventPtr
    static constexpr int boomdc = 113;           // UI, Event: EventPtr
    static constexpr int eventinst = 114;        // UI: EventPtr
    static constexpr int dayjump = 115;          // Event: ignored
    static constexpr int losevent = 116;         // UI: PartyPtr
};

struct HeroEvent {
    static constexpr int heronum = 200;          // Unused
    static constexpr int Heroinst = 201;         // Unused
    static constexpr int manyichange = 202;      // hero: std::string
    static constexpr int jychange = 203;         // hero: int, monster level
    static constexpr int inshero = 204;          // hero: HeroPtr
    static constexpr int hero2talk = 205;        // hero: HeroPtr
    static constexpr int herogotask = 206;       // hero: HeroPtr
    static constexpr int heroleave = 207;        // Event, hero: HeroPtr
    static constexpr int heroback = 208;         // Event: ignored
    static constexpr int Heroinsert = 210;       // hero: HeroPtr
    static constexpr int nolining = 211;         // hero: HeroPtr
    static constexpr int reline = 212;           // Unused
    static constexpr int removeinst = 213;       // Unused
    static constexpr int messagernote = 215;     // hero: Strings
    static constexpr int npctalk = 216;          // hero: NpcPtr
    static constexpr int npcrealtalk = 217;      // hero: Ref<Object>
    static constexpr int npcleave = 218;         // hero: Ref<Object>
    static constexpr int hnormaltalk = 219;      // hero: Ref<Object>
    static constexpr int hrealtalk = 220;        // hero: Ref<Object>
    static constexpr int heroremove = 221;       // hero: HeroPtr
    static constexpr int nolining1 = 222;        // hero: HeroPtr
    static constexpr int backfromtask = 223;     // hero: HeroPtr
    static constexpr int insmovinghero = 224;    // hero: HeroPtr
    static constexpr int gengxintxt = 225;       // hero: HeroPtr
    static constexpr int autotalkstart = 226;    // hero: ignored
    static constexpr int hideherotips = 227;     // UI: HeroPtr; hero: nothing
    static constexpr int showherotips = 228;     // hero: nothing
    static constexpr int hero_cheakboard = 229;  // hero: HeroPtr
    static constexpr int showdengpao = 230;      // hero: HeroPtr
};

struct StoryEvent {
    static constexpr int investtalk = 300;          // story: int
    static constexpr int ivtalkdia = 301;           // UI: Strings
    static constexpr int ivtreturn = 302;           // story: std::string
    static constexpr int back_refuse = 303;         // story: Strings, a story name id
    static constexpr int back_boom = 304;           // story: Strings, a story name id
    static constexpr int back_vic = 305;            // story: Strings, a story name id
    static constexpr int back_agree = 306;          // story: Strings, a story name id
    static constexpr int starttalk = 307;           // UI, story: Strings, a story name id
    static constexpr int returntalk = 308;          // story: std::string
    static constexpr int back_lose = 309;           // story: Strings, a story name id
    static constexpr int back_goon = 310;           // story: Strings, a story name id
    static constexpr int trigger_num1 = 311;        // story: std::string, "subject&value"
    static constexpr int trigger_manyi = 312;       // story: std::string, "subject&value"
    static constexpr int trigger_npcfavor = 313;    // story: std::string, "subject&value"
    static constexpr int trigger_facfavor = 314;    // story: std::string, "subject&value"
    static constexpr int trigger_true = 315;        // story: Strings
    static constexpr int trigger_false = 316;       // story: Strings
    static constexpr int herostorytalk = 317;       // story: Strings, a story name id
    static constexpr int heronormaltalk = 318;      // UI: std::vector<Strings>
    static constexpr int trigger_herolv = 319;      // story: std::string, "subject&value"
    static constexpr int trigger_heronstalk = 320;  // story: std::string, "subject&value"
    static constexpr int back_heroworkin = 321;     // story: Strings, a story name id
    static constexpr int back_heroworkout = 322;    // Event: HeroPtr; story: Strings, a story name id
    static constexpr int back_goodend = 323;        // story: Strings, a story name id
    static constexpr int back_normalend = 324;      // story: Strings, a story name id
    static constexpr int back_evilend = 325;        // story: Strings, a story name id
    static constexpr int trigger_mingsheng = 327;   // story: std::string, "subject&value"
    static constexpr int trigger_fanrong = 328;     // story: std::string, "subject&value"
    static constexpr int trigger_yeji = 329;        // story: std::string, "subject&value"
    static constexpr int startimptalk = 330;        // UI: Strings
    static constexpr int back_someboom = 331;       // story: ignored
    static constexpr int back_chatletter = 332;     // story: Strings, a story name id
    static constexpr int back_chatchoice1 = 333;    // story: Strings, a story name id
    static constexpr int family_back1 = 334;        // story: Strings
    static constexpr int family_back2 = 335;        // story: Strings
    static constexpr int startStalk = 336;          // UI: Strings
    static constexpr int family_back3 = 337;        // story: Strings
    static constexpr int shutup = 338;              // UI: nothing; story: ignored
    static constexpr int back_planget = 339;        // story: Strings, a story name id
    static constexpr int back_posted = 340;         // story: Strings, a story name id
};

struct FamilyEvent {
    static constexpr int ZTgengxin = 400;  // UI: MemberPtr
    static constexpr int chushihua = 401;  // UI: ignored
    static constexpr int addanote = 402;   // Unused
};
