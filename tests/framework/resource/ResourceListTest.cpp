// Resource lists: the ".inf" format and its slots, the options of each kind,
// late entries, progress and the loading steps on the UI thread.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "framework/core/Exception.h"
#include "framework/core/JSystem.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/ResourcePath.h"
#include "framework/resource/SoundBase.h"
#include "tests/framework/resource/ResourceFixture.h"

namespace {

using namespace restest;
using tovel::common::cfg::Config;

// Loads lists against a fixed stock of pictures and shows the resulting slots as plain strings, so
// that a whole list can be compared at once.
class ResourceList : public ResourceTest {
  protected:
    // A set of img.inf (and further entries) whose pictures are all 4 x 4.
    Ref<ResourceManager> LoadImages(const std::string& list, Entries extra = {}) {
        // The seven pictures are in the archive whether the list names them or not. A name outside
        // the stock fails to load unless the test passes it in extra.
        Entries e{{"img.inf", Text(list)}};
        for (const char* f :
             {"title.png", "panel.png", "font.png", "button.png", "a.png", "b.png", "c.png"})
            e.push_back({f, Png(4, 4)});
        for (auto& x : extra)
            e.push_back(std::move(x));
        auto set = core::New<ResourceManager>();
        set->Load(Archive(e), 3);
        return set;
    }
    static std::vector<std::string> Slots(const ResourceManager& set, int kind) {
        std::vector<std::string> out;
        // A null slot, which no line took, is written "-". A slot taken by an empty line gives "",
        // so the two can be told apart.
        for (const String& s : set.GetList(kind))
            out.push_back(s.IsNull() ? "-" : s.ToUtf8());
        return out;
    }
};

TEST_F(ResourceList, TheFourLineExampleWithAndWithoutAFinalLineFeed) {
    // Indices 0, 5 and 1 claim their slots, and panel.png, which has none, gets the smallest slot
    // left, 2. The highest index is 5, so the list has six slots and 3 and 4 stay null.
    const std::string lines =
        "0\ttitle.png,bi\npanel.png,240x300\n5\tfont.png,bin,4444\n1\tbutton.png,@,q+2";
    struct Case {
        std::string text;
        std::vector<std::string> slots;
    } cases[] = {
        {lines,
         {"title.png,bi", "button.png,@,q+2", "panel.png,240x300", "-", "-", "font.png,bin,4444"}},
        // The empty fifth line takes the smallest free slot and loads nothing.
        {lines + "\n",
         {"title.png,bi", "button.png,@,q+2", "panel.png,240x300", "", "-", "font.png,bin,4444"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto set = LoadImages(c.text);
        EXPECT_EQ(Slots(*set, ResourceManager::RES_IMAGE), c.slots);
        ASSERT_EQ(set->img.Length(), 6);
        for (int s : {0, 1, 2, 5})
            EXPECT_TRUE(set->img[s]) << s;
        // Slot 3 holds no image in either case, whether its name is null or empty.
        EXPECT_FALSE(set->img[3]);
        EXPECT_FALSE(set->img[4]);
        EXPECT_EQ(set->img[0]->GetName(), String(u"title.png"));
        EXPECT_EQ(set->img[0]->GetFilter(), Image::Filter::Bilinear);
        EXPECT_EQ(set->img[2]->StandardWidth(), 240);
        EXPECT_EQ(set->img[2]->StandardHeight(), 300);
        EXPECT_TRUE(set->img[5]->UseBin());
        // A bare "@" means group 0, while an entry without the option reports -1, as the check of
        // slot 0 below shows.
        EXPECT_EQ(set->img[1]->ImageAtlasId(), 0);
        EXPECT_EQ(set->img[1]->RenderQueue(), 2);
        EXPECT_EQ(set->img[0]->ImageAtlasId(), -1);
        EXPECT_TRUE(set->IsLoaded());
        set->Dispose();
    }
}

TEST_F(ResourceList, IndexColumnRules) {
    // In these cases the length is the larger of the number of lines and the highest index plus
    // one. Two lines for index 0 therefore still give two slots, and the second stays null.
    struct Case {
        const char* text;
        std::vector<std::string> slots;
        std::vector<std::string> live;  // the images left alive, in order of creation
        int failed = 0;                 // "loadImageに失敗:3" lines
    } cases[] = {
        // The later line of an index wins; the earlier object is disposed.
        {"0\ta.png\n0\tb.png", {"b.png", "-"}, {"b.png"}},
        // -1 is no index: the smallest free slot.
        {"1\ta.png\n-1\tb.png", {"b.png", "a.png"}, {"a.png", "b.png"}},
        // "index<TAB>" loses its tab when trimmed: an entry named by the digits.
        {"3\t\nc.png", {"3", "c.png"}, {"c.png"}, 1},
        // Unindexed lines skip every slot an index holds, wherever it stands.
        {"a.png\n0\tb.png\nc.png", {"b.png", "a.png", "c.png"}, {"a.png", "b.png", "c.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The log runs on through the whole test, so without this the failure in the third case
        // would also be counted in the fourth.
        ClearLog();
        auto set = LoadImages(c.text);
        EXPECT_EQ(Slots(*set, ResourceManager::RES_IMAGE), c.slots);
        // Creation follows the lines, not the slots: in the second case a.png is made first
        // although it sits in slot 1. An image that lost its slot to a later line must be missing
        // here.
        EXPECT_EQ(LiveNames(), c.live);
        EXPECT_EQ(Logged("loadImageに失敗:3"), c.failed);
        set->Dispose();
        EXPECT_TRUE(LiveNames().empty());
    }
}

TEST_F(ResourceList, BadNumbersFailTheLoadAndLeaveItUnloaded) {
    // Numbers outside the range are refused like text that is no number. 2147483647 is the largest
    // 32-bit int, for which a length of index + 1 would overflow.
    for (const char* text : {"a.png,box",                // an unknown piece with an "x"
                             "a.png,q+two", "a.png,@x",  // queue and group numbers
                             "x\ta.png",                 // an index that is no number
                             "-2\ta.png",                // below -1
                             "65536\ta.png",             // above the slot bound
                             "2147483647\ta.png"}) {
        SCOPED_TRACE(text);
        Ref<ResourceManager> set = core::New<ResourceManager>();
        EXPECT_THROW(set->Load(Archive({{"img.inf", Text(text)}, {"a.png", Png(2, 2)}}), 3),
                     core::FormatException);
        EXPECT_FALSE(set->IsLoaded());
        // A set whose load failed must still accept Dispose.
        set->Dispose();
    }
    // The bound itself is an index like any other.
    auto set = LoadImages("65535\ta.png");
    // The length is the highest index plus one, 65535 + 1, although the list has a single line.
    EXPECT_EQ(set->img.Length(), 65536);
    EXPECT_TRUE(set->img[65535]);
}

TEST_F(ResourceList, ImageOptions) {
    auto set = LoadImages(
        "a.png,pt,565\n"
        "a.png,tri,24,q-3,@7\n"
        "a.png,32,e16x24\n"  // English only: this build is Japanese
        "a.png,4444,bi,pt,2x3x9,unknown");
    // One slot for each line, in order. Options after the name may come in any number, and each is
    // checked below through the image it was meant for.
    ASSERT_EQ(set->img.Length(), 4);
    EXPECT_EQ(set->img[0]->GetFilter(), Image::Filter::Point);
    EXPECT_EQ(set->img[0]->GetFormat(), Image::Format::RGB565);
    EXPECT_EQ(set->img[1]->GetFilter(), Image::Filter::Trilinear);
    EXPECT_EQ(set->img[1]->GetFormat(), Image::Format::RGB24);
    EXPECT_EQ(set->img[1]->RenderQueue(), -3);
    EXPECT_EQ(set->img[1]->ImageAtlasId(), 7);
    EXPECT_EQ(set->img[2]->GetFormat(), Image::Format::ARGB32);
    // 0 means that no standard size was set, which shows that the "e" size was passed over.
    EXPECT_EQ(set->img[2]->StandardWidth(), 0);
    EXPECT_EQ(set->img[3]->GetFormat(), Image::Format::ARGB4444);
    EXPECT_EQ(set->img[3]->GetFilter(), Image::Filter::Point);  // the later of a group wins
    // "2x3x9" gives 2 and 3; the third number is not used and does not fail the load.
    EXPECT_EQ(set->img[3]->StandardWidth(), 2);
    EXPECT_EQ(set->img[3]->StandardHeight(), 3);
    // The unknown word costs one log line that quotes the whole entry, and the other options still
    // apply. A word with an "x" in it, such as "box", is instead taken for a size and fails the
    // load.
    EXPECT_EQ(Logged("のどれにも当てはまりません:a.png,4444,bi,pt,2x3x9,unknown"), 1);
    set->Dispose();

    // Set after the first load, so the same option is seen once passed over and once applied. The
    // fixture's reset puts the hook back.
    tovel::vanta::ui::AppHooks::Get().languageGet = [] { return int32_t(1); };
    set = LoadImages("a.png,e16x24");
    EXPECT_EQ(set->img[0]->StandardWidth(), 16);
    EXPECT_EQ(set->img[0]->StandardHeight(), 24);
    set->Dispose();
}

TEST_F(ResourceList, SebOptionsAndSharing) {
    Ref<ResourceManager> set = core::New<ResourceManager>();
    // "u" flips the first entry horizontally and "v" the second vertically. none.seb is not in the
    // archive: its slot stays null and is logged, and the load goes on.
    set->Load(Archive({{"seb.inf", Text("walk.seb,u\nwalk.seb,v,c4\nrun.seb,x,zz\nnone.seb")},
                       {"walk.seb", SebFile(Frames(3))},
                       {"run.seb", SebFile(Frames(2))}}),
              3);
    ASSERT_EQ(set->seb.Length(), 4);
    // Plain references, good only while the set keeps both objects, so they must not be used after
    // Dispose.
    Seb& a = *set->seb[0];
    Seb& b = *set->seb[1];
    EXPECT_TRUE(a.IsFlipHorizontal());
    EXPECT_FALSE(a.IsFlipVertical());
    EXPECT_TRUE(b.IsFlipVertical());
    EXPECT_NE(&a, &b);
    EXPECT_TRUE(b.SharesData(a));  // parsed once
    EXPECT_FALSE(set->seb[2]->SharesData(a));
    // The two entries share the parsed data but not the playing position: moving one to frame 2
    // leaves the other at 0.
    a.SetCurFrame(2);
    EXPECT_EQ(b.GetCurFrame(), 0);
    EXPECT_EQ(a.GetName(), String(u"walk.seb"));
    EXPECT_EQ(a.GetManager(), set.get());
    EXPECT_FALSE(set->seb[3]);
    EXPECT_EQ(Logged("loadSebに失敗:none.seb"), 1);
    set->Dispose();

    set = core::New<ResourceManager>();
    // "c" has to be followed by a number, as in "c4" above, so "cx" fails the whole load.
    EXPECT_THROW(
        set->Load(Archive({{"seb.inf", Text("walk.seb,cx")}, {"walk.seb", SebFile(Frames(1))}}), 3),
        core::FormatException);
    set->Dispose();
}

TEST_F(ResourceList, SoundEntries) {
    // Has to be set before the load, which is where the names are turned into those of the
    // platform.
    Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;  // .mld becomes .ogg
    for (int bits : {255, 0}) {
        SCOPED_TRACE(bits);
        ClearLog();
        Ref<ResourceManager> set = core::New<ResourceManager>();
        // Also has to come before Load. The bits change what is logged, not what is loaded: the
        // same slots are filled with 255 and with 0.
        set->SetRecordNameBits(bits);
        // The archive holds only the list, and the clips themselves come from the host's asset
        // folder. "BGM.mld" finds "bgm.ogg" there, so the name is put into lower case as well as
        // given the new ending.
        set->Load(Archive({{"snd.inf", Text("BGM.mld\nse.wav\nvoice.aac\ns0.ogg")}}), 3);
        ASSERT_EQ(set->sound.Length(), 4);
        EXPECT_TRUE(set->sound[0]);
        EXPECT_FALSE(set->sound[1]);
        EXPECT_FALSE(set->sound[2]);
        EXPECT_TRUE(set->sound[3]);
        EXPECT_EQ(Logged("loadSoundに失敗:se.wav"), bits ? 1 : 0);
        // The .aac entry leaves its slot empty without a log line, unlike the .wav one, though a
        // clip named voice.ogg is in the folder.
        EXPECT_EQ(Logged("voice"), 0);
        if (bits) {
            EXPECT_EQ(set->sound[0]->GetName(), String(u"bgm.ogg"));
        }
        set->Dispose();
    }
    Ref<ResourceManager> set = core::New<ResourceManager>();
    // A single byte is no OGG stream, and direct loading reports that with an exception instead of
    // an empty slot.
    EXPECT_THROW(ResourceManager::LoadSound(ByteArray(1), ResourceManager::SOUND_OGG),
                 core::Exception);
}

TEST_F(ResourceList, ProgressReachesAHundredOnlyWithoutTheUnusedLists) {
    Ref<ResourceManager> set = core::New<ResourceManager>();
    EXPECT_EQ(set->GetProgLevel(), 0);
    // The three figure lines are counted in the total but no object is made for them, so progress
    // stops at 3 of 6, which is 50 percent.
    set->Load(Archive({{"img.inf", Text("a.png\nb.png\nc.png")},
                       {"a.png", Png(2, 2)},
                       {"b.png", Png(2, 2)},
                       {"c.png", Png(2, 2)},
                       {"fig.inf", Text("f1\nf2\nf3")}}),
              3);
    EXPECT_EQ(set->GetProgTotal(), 6);
    EXPECT_EQ(set->GetProgNow(), 3);
    EXPECT_EQ(set->GetProgLevel(), 50);
    // The figure list is still read and can be asked for; only its entries are not loaded.
    EXPECT_EQ(set->GetList(ResourceManager::RES_FIGURE).size(), 3u);
    set->Dispose();
    set = LoadImages("a.png\nb.png");
    EXPECT_EQ(set->GetProgLevel(), 100);
    set->Dispose();
}

TEST_F(ResourceList, LateEntriesComeWithALaterLoad) {
    Ref<ResourceManager> set = core::New<ResourceManager>();
    set->Load(
        Archive({{"img.inf", Text("a.png\n../late/b.png\n..\\late\\c.png")}, {"a.png", Png(2, 2)}}),
        3);
    EXPECT_TRUE(set->img[0]);
    EXPECT_FALSE(set->img[1]);
    EXPECT_EQ(Logged("loadImageに失敗"), 0);  // skipped, not failed
    // Remembered because the second load adds to this count and does not start again at zero.
    const int count = set->GetProgNow();
    // Brings no list of its own. The entries kept from the first load are looked up by bare file
    // name, so "../late/b.png" is found as "b.png".
    set->Load(Archive({{"b.png", Png(3, 3)}}), 3);
    ASSERT_TRUE(set->img[1]);
    EXPECT_EQ(set->img[1]->GetWidth(), 3);
    // Not in the second archive either. This time the entry is a real failure, logged under its
    // bare name.
    EXPECT_FALSE(set->img[2]);
    EXPECT_EQ(Logged("loadImageに失敗:c.png"), 1);
    // The second pass goes over all three entries again, also the one that was already loaded, so
    // the count rises by 3.
    EXPECT_EQ(set->GetProgNow(), count + 3);       // goes on counting
    EXPECT_EQ(ResourceManager::All().size(), 2u);  // one entry per pass
    set->Dispose();
    EXPECT_EQ(ResourceManager::All().size(), 1u);
}

TEST_F(ResourceList, NamesAndFolders) {
    // The first name gets ".inf" added because it has no ending, while "snd.txt" keeps its own. A
    // null leaves the default, here "seb.inf".
    auto set =
        core::New<ResourceManager>(u"chara", nullptr, u"snd.txt", nullptr, u"", nullptr, nullptr);
    EXPECT_EQ(set->GetListFile(0), String(u"chara.inf"));
    EXPECT_EQ(set->GetListFile(1), String(u"seb.inf"));
    EXPECT_EQ(set->GetListFile(2), String(u"snd.txt"));
    EXPECT_EQ(set->GetListFile(4), String(u""));
    struct {
        const char16_t* in;
        const char16_t* out;
    } folders[] = {{u"a.b/c", u"a"}, {u"c/", u"c"}, {u"chara.dat", u"chara"}, {u"x", u"x"}};
    for (const auto& f : folders) {
        // In each of these names everything from the first dot or slash on is dropped, so "a.b/c"
        // becomes "a".
        set->SetFolderName(String(std::u16string_view(f.in)));
        EXPECT_EQ(set->GetFolderName(), String(std::u16string_view(f.out)));
    }
    // Cuts after the last separator of either kind and leaves the rest as it is, with the space
    // and the option.
    EXPECT_EQ(ResourceManager::GetFileName(u"../x/y\\z.png ,bi"), String(u"z.png ,bi"));
    EXPECT_FALSE(set->CheckFileEffective(u""));
    EXPECT_TRUE(set->CheckFileEffective(u"a.png"));
    // A name that starts with "../" is not effective for now, which is why late entries are
    // skipped and not logged as failed.
    EXPECT_FALSE(set->CheckFileEffective(u"../a.png"));
}

TEST_F(ResourceList, PathsStayInsideTheDataFolder) {
    using tovel::vanta::util::ResourcePath;
    struct {
        const char16_t* in;
        const char16_t* out;  // null: refused
    } cases[] = {
        {u"Data/snd/../common/bgm.ogg", u"Data/common/bgm.ogg"},
        {u"Data/snd/./a\\b.ogg", u"Data/snd/a/b.ogg"},
        {u"img/a.png", u"img/a.png"},
        {u"Data/snd/../../x.ogg", nullptr},
        {u"Data/../x.ogg", nullptr},
        {u"../x.ogg", nullptr},
        {u"/etc/passwd", nullptr},
        {u"C:/x.ogg", nullptr},
        {u"\\\\server\\x", nullptr},
    };
    // Dots are resolved first and the result is then judged. "Data/snd/../common" stays under Data
    // and passes, while "Data/snd/../../x.ogg" comes out as "x.ogg", has left Data and is refused,
    // although it never climbs above the starting folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.in)).ToUtf8());
        if (c.out)
            EXPECT_EQ(ResourcePath::Confine(String(std::u16string_view(c.in))),
                      String(std::u16string_view(c.out)));
        else
            EXPECT_THROW(ResourcePath::Confine(String(std::u16string_view(c.in))),
                         core::IOException);
    }
    // A late sound entry that climbs out is logged, not loaded.
    Ref<ResourceManager> set = core::New<ResourceManager>();
    set->Load(Archive({{"snd.inf", Text("s0.ogg\n/abs/s1.ogg,res")}}), 3);
    auto images = core::New<ResourceManager>();
    // The refused path costs only its own entry: slot 0 stays null with a log line, and the next
    // line still gets its image.
    images->Load(Archive({{"img.inf", Text("/etc/passwd,res\nok.png,res")}}), 3);
    EXPECT_FALSE(images->img[0]);
    EXPECT_TRUE(images->img[1]);
    EXPECT_EQ(Logged("loadImageに失敗:/etc/passwd"), 1);
    set->Dispose();
    images->Dispose();
}

TEST_F(ResourceList, AStepHoldsWhatTheBudgetGivesOnTheUiThread) {
    // A clock of the UI thread's that each look moves on by 40 ms: a step
    // looks once at its start and once after each object it made. Pictures
    // are only read: no texture is made and nothing decodes while loading.
    std::thread::id uiId;
    std::atomic<int64_t> now{1'000'000};
    java::lang::JSystem::SetClockSource([&] {
        // Only looks from the UI thread move the clock, so what the loader thread reads can't
        // change how many objects fit into a step.
        if (std::this_thread::get_id() == uiId)
            now += 40;
        return now.load() * 1'000'000;
    });
    std::atomic<int> made{0}, decoded{0};
    auto& hooks = core::Hooks::Get();
    // The installed hook is copied before it is replaced, so the wrapper can count the call and
    // then pass it on. The decode hook below is wrapped in the same way.
    auto load = hooks.loadImage;
    hooks.loadImage = [&, load](const Ref<core::Object>& t, const ByteArray& d) {
        ++made;
        return load(t, d);
    };
    auto decode = hooks.decodeImage;
    hooks.decodeImage = [&, decode](const ByteArray& d) {
        ++decoded;
        return decode(d);
    };
    Entries e;
    std::string list;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "i" + std::to_string(i) + ".png";
        list += name + "\n";
        // The widths run from 2 to 11, so the width alone shows that each picture reached its own
        // slot.
        e.push_back({name, Png(2 + i, 2)});
    }
    // With these two there are twelve image entries. Three animations and two sounds bring the
    // total to 17.
    list += "../late.png\nmissing.png";
    e.push_back({"img.inf", Text(list)});
    e.push_back({"seb.inf", Text("a.seb\na.seb\nb.seb")});
    e.push_back({"a.seb", SebFile(Frames(2))});
    e.push_back({"b.seb", SebFile(Frames(3))});
    e.push_back({"snd.inf", Text("s0.ogg\ns1.ogg")});
    const ByteArray archive = Archive(e);

    UiThread ui;
    // Has to be known before the load starts. Until then the id is that of no thread, and the
    // clock stands still.
    uiId = ui.Id();
    Ref<ResourceManager> set = core::New<ResourceManager>();
    std::vector<int> progress;
    std::vector<bool> onUi;
    // Runs after each posted step, so the vectors get one element for a step. The loader is joined
    // before they are read.
    ui.afterTask = [&] {
        progress.push_back(set->GetProgNow());
        onUi.push_back(std::this_thread::get_id() == ui.Id());
    };
    // Load is called away from the UI thread and returns when its steps are done, so the join
    // marks the end of the load.
    std::thread loader([&] { set->Load(archive, 3); });
    loader.join();
    // The later steps of this test must not add to the progress recorded for the first load.
    ui.afterTask = nullptr;

    // 4 objects fill a step of 150 ms (160 ms with the fourth): the third
    // ends after the last two pictures, the late and the missing one (none
    // made) and two Sebs; the last takes the third Seb and the sounds.
    EXPECT_EQ(progress, (std::vector<int>{4, 8, 14, 17}));
    EXPECT_EQ(std::count(onUi.begin(), onUi.end(), true), 4);
    EXPECT_EQ(made.load(), 0);
    EXPECT_EQ(decoded.load(), 0);
    EXPECT_EQ(set->GetProgLevel(), 100);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(set->img[i]->GetWidth(), 2 + i);  // from the header
        EXPECT_TRUE(set->img[i]->IsDeferred());
    }
    // The first use makes the one texture, on the UI thread.
    ui.Run([&] { EXPECT_EQ(set->img[3]->GetImage()->Width(), 5); });
    // Picture 3 is 2 + 3 = 5 wide, as the use above found. Its neighbour stays deferred, so using
    // one picture makes no other texture.
    EXPECT_EQ(made.load(), 1);
    EXPECT_FALSE(set->img[3]->IsDeferred());
    EXPECT_TRUE(set->img[4]->IsDeferred());
    EXPECT_TRUE(set->seb[1]->SharesData(*set->seb[0]));
    EXPECT_EQ(set->sound.Length(), 2);
    EXPECT_EQ(Logged("loadImageに失敗:missing.png"), 1);

    // A second Load adds the late entry.
    std::thread late([&] { set->Load(Archive({{"late.png", Png(5, 5)}}), 3); });
    late.join();
    ASSERT_TRUE(set->img[10]);
    // The late picture goes into slot 10, which its line has held since the first load.
    EXPECT_EQ(set->img[10]->GetWidth(), 5);
    std::thread dispose([&] { set->Dispose(); });
    dispose.join();
    // Dispose also ran away from the UI thread, and by the time it returns no image may be left.
    EXPECT_EQ(LiveNames(), std::vector<std::string>{});
}

TEST_F(ResourceList, LanguagePackMergeAddsWhatTheLocalisedListLacks) {
    bool useLanguage = true;
    // The hooks give the pack's folder, read the switch and set it. The switch has to be off while
    // the base list is read, since otherwise "img.inf" would lead to the pack's list again.
    tovel::vanta::util::AssetReader::SetLanguageHooks(
        {[] { return core::JArray<String>{String(u"pack")}; }, [&] { return useLanguage; }, nullptr,
         [&](bool on) { useLanguage = on; }});
    Entries e{{"pack/img.inf", Text("0\tA.png\nB.png")},
              {"img.inf", Text("0\ta.png\n1\tb.png\n2\tc.png\n\n5\tf.png")}};
    // The lower-case a.png and b.png are left out of the archive: the base lines for slots 0 and 1
    // must lose to the pack's and never be loaded.
    for (const char* f : {"A.png", "B.png", "c.png", "f.png"})
        e.push_back({f, Png(2, 2)});
    Ref<ResourceManager> set = core::New<ResourceManager>();
    set->Load(Archive(e), 3);
    EXPECT_TRUE(useLanguage);  // on again after the base read
    // The base list adds only c.png at 2 and f.png at 5. Its empty line leaves slot 3 null, unlike
    // an empty line in a list that is loaded directly.
    EXPECT_EQ(Slots(*set, ResourceManager::RES_IMAGE),
              (std::vector<std::string>{"A.png", "B.png", "c.png", "-", "-", "f.png"}));
    // Counts entries, not slots: two from the pack and two added from the base, though the list is
    // six long.
    EXPECT_EQ(set->GetProgTotal(), 4);
    set->Dispose();

    // A base line that does not parse ends the merge, logged; the list stays.
    e[1] = {"img.inf", Text("2\tc.png\nx\tq.png\n5\tf.png")};
    set = core::New<ResourceManager>();
    set->Load(Archive(e), 3);
    // c.png stands before the bad line and stays, f.png stands after it and is never reached, so
    // the list ends at three. In a list that is loaded directly the same bad index would fail the
    // load.
    EXPECT_EQ(Slots(*set, ResourceManager::RES_IMAGE),
              (std::vector<std::string>{"A.png", "B.png", "c.png"}));
    set->Dispose();
}

}  // namespace
