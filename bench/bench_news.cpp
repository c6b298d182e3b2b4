// The house-ad carousel, which the shop's system window and the making
// screen run every frame: one Update, and one Draw of a dwelling banner with
// its caption rasterised at 240 x 300 on the headless host's software
// renderer; and the boot's news load from the kept copy (four entries and the
// frame, 436 x 140 pictures drawn by the content build), the list request
// failing at once; and one frame of the friends' shops.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include "framework/net/TovelBase.h"
#include "framework/render/Canvas.h"
#include "framework/render/Image.h"
#include "framework/resource/Storage.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/online/MatchForm.h"
#include "game/online/NewsForm.h"
#include "game/online/TovelService.h"
#include "game/promotion/NewsBanner.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/main/GameRun.h"
#include "tests/game/main/NewsRankingRun.h"
#include "tests/game/main/RunWindows.h"
#include "tests/server/GameDataModel.h"
#include "tests/server/RankingNewsModels.h"

namespace {

using game::online::NewsForm;
using game::online::NewsSnapshot;
using game::promotion::NewsBanner;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Image;

class View : public game::boot::GameView {
  public:
    int32_t GetGameWidth() override { return 240; }
    int32_t GetGameHeight() override { return 300; }
};

const sweetshop::server::NewsFixture& Fixture() {
    static const auto f = sweetshop::server::NewsFixture::Build(SWEETSHOP_NEWS_CONTENT, "http://x");
    return f;
}

std::shared_ptr<NewsSnapshot> Snapshot() {
    auto n = std::make_shared<NewsSnapshot>();
    for (const char* name :
         {"spring.png", "recipe.png", "contest.png", "friends.png", "frame.png"}) {
        const auto& bytes = Fixture().pictures.at(name);
        n->images.push_back(
            Image::Load(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())),
                        Image::Format::Default, Image::Filter::Default));
        n->intros.push_back(core::String(u"今月の新しいレシピが届きました。<br>試してみてね。"));
        n->bnrIntros.push_back(core::String(u"新レシピ登場"));
        n->urls.push_back(core::String(u"http://x/news/"));
    }
    return n;
}

struct Scene {
    Scene() {
        tovel::vanta::ui::TextDrawing::Install();
        tovel::vanta::ui::TextLayout::ResetForTest();
        game::boot::GameView::SetInstance(&view);
        NewsBanner::SetFpsForTest(30);
    }
    ~Scene() {
        NewsBanner::SetFpsForTest(0);
        game::boot::GameView::SetInstance(nullptr);
        tovel::vanta::ui::TextLayout::ResetForTest();
        tovel::vanta::ui::TextDrawing::ResetForTest();
    }
    rendertest::Rig rig{240, 300};
    View view;
};

void BM_CarouselUpdate(benchmark::State& state) {
    Scene scene;
    NewsBanner banner(NewsBanner::KeyConfig::Default, 80, NewsBanner::None, Snapshot());
    for (int i = 0; i < 400; ++i)
        banner.Update();  // one whole round: the intro text laid out once
    const int64_t before = g_allocations.load();
    int64_t n = 0;
    for (auto _ : state) {
        banner.Update();
        ++n;
    }
    state.counters["allocs_per_update"] = double(g_allocations.load() - before) / double(n);
}

void BM_CarouselDrawDwelling(benchmark::State& state) {
    Scene scene;
    NewsBanner banner(NewsBanner::KeyConfig::Default, 80, NewsBanner::None, Snapshot());
    const auto frame = [&] {
        auto* g = Canvas::GetInstance()->BeginPaint();
        banner.Draw(
            g, 120, 300,
            tovel::vanta::ui::Graphics::ANCHOR_CENTER | tovel::vanta::ui::Graphics::ANCHOR_BOTTOM,
            true);
        Canvas::GetInstance()->EndPaint();
    };
    for (int i = 0; i < 3; ++i)
        frame();  // textures and glyphs
    for (auto _ : state)
        frame();
}

void BM_NewsLoadFromCache(benchmark::State& state) {
    Scene scene;
    // The kept copy under the data folder's "news/".
    const auto put = [&](const std::string& name, const std::string& bytes) {
        using tovel::vanta::util::Storage;
        Storage::Write(Storage::MEDIA_DATAFOLDER, false, core::String::FromUtf8("news/" + name),
                       core::ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(bytes.data()),
                                               int32_t(bytes.size())));
    };
    put("news.bin", Fixture().lists.at("ja"));
    for (const auto& [name, bytes] : Fixture().pictures)
        put(name, std::string(bytes.begin(), bytes.end()));
    game::online::TovelService::GetInstance();
    tovel::vanta::net::TovelBase::SetOfflineMode(true);
    size_t shown = 0;
    for (auto _ : state) {
        NewsForm::ForgetProcess();
        NewsForm::GetInstance()->GetNewsData();
        const auto snap = NewsForm::GetInstance()->Snapshot();
        shown = snap ? snap->images.size() : 0;
    }
    if (shown != 5)
        state.SkipWithError("the kept copy was not loaded");
    NewsForm::ForgetProcess();
    tovel::vanta::net::TovelBase::SetOfflineMode(false);
    game::online::TovelService::ForgetProcess();
}

// One frame of the friends' shops on a friend's empty page, its update and
// its draw pass, over a new game's shop after the worker ran against the
// reference server. The page opens as the system menu's row opens it: the
// nickname entry of a first run let go, the shop reached, the screen pushed
// and its upload waited for.
void BM_FriendsShopsPageFrame(benchmark::State& state) {
    using game::online::MatchForm;
    using game::state::AppData;
    using sweetshop::test::OnStack;
    sweetshop::test::OnlineRig rig;
    sweetshop::server::GameDataModel table(rig.server);
    table.AddUser({31337, 4242, "player"});
    sweetshop::test::Assets assets;
    sweetshop::test::GameRun run(assets, {}, rig.Before(), 300, 0, true);
    bool ok = run.RunPastNickname([&] { return run.TopId() == AppData::FORMID_TITLE; });
    run.host->Run(100);
    run.host->Phone().AnswerFep({true, "テスト堂"});
    run.Press(host::KeyCode::Return);
    ok = ok && run.RunUntil([&] { return OnStack(AppData::FORMID_GAME); });
    ok = ok && run.RunUntil(
                   [&] {
                       if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 10 == 0)
                           run.Press(host::KeyCode::Return);
                       return run.TopId() == AppData::FORMID_GAME;
                   },
                   2000);
    auto form = core::New<MatchForm>(MatchForm::TYPE_MATCHING);
    sweetshop::test::Manager()->Push(form);
    run.host->Run(2);  // Init starts the worker
    ok = ok && run.RunUntil([&] { return form->ThreadState() == MatchForm::THSTATE_NONE; }, 3000);
    run.host->Run(3);
    if (!ok || run.TopId() != MatchForm::FORMID_MATCH || !form->CheckFriendEmpty(0)) {
        state.SkipWithError("the friends' shops did not open");
        return;
    }
    const int64_t before = g_allocations.load();
    for (auto _ : state) {
        form->Update();
        auto* g = Canvas::GetInstance()->BeginPaint();
        form->Draw(g);
        Canvas::GetInstance()->EndPaint();
    }
    state.counters["allocs_per_frame"] =
        double(g_allocations.load() - before) / double(state.iterations());
}

BENCHMARK(BM_CarouselUpdate);
BENCHMARK(BM_CarouselDrawDwelling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewsLoadFromCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FriendsShopsPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
