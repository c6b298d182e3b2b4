/*
 * Offers the language packs, applies the chosen one and draws the button that leads there. The
 * first Update builds the list and opens the platform panel, later ones poll it, and once it has
 * closed Act reads the answer as a number: zero or more picks a row of languages_, while -1, -2
 * and -3 stand for a download, a template upload and the information page. Requests go through
 * PushHttpForm, whose work and result steps share one outcome object. Process-wide statics carry
 * the button's callback and the last download address across forms, so the callback given at the
 * latest DrawButton runs after a pack is set.
 */
#include "game/boot/LanguageForm.h"

#include <array>
#include <memory>
#include <string>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/input/Touch.h"
#include "framework/lang/LanguagePack.h"
#include "framework/net/Http.h"
#include "framework/net/TovelBase.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Matrix.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/Storage.h"
#include "framework/text/Seb.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/boot/HttpForm.h"
#include "game/boot/SubFormBase.h"
#include "game/online/ShownErrorText.h"
#include "game/state/AppData.h"
#include "game/windows/SubForm.h"

namespace game::boot {

using core::JArray;
using core::String;
using game::boot::GameView;
using game::state::AppData;
using tovel::common::cfg::Config;
using tovel::vanta::graphics::Matrix;
using tovel::vanta::native::TovelPlugin;
using tovel::vanta::net::TovelBase;
using tovel::vanta::ui::Graphics;
using tovel::vanta::util::Language;
using tovel::vanta::util::Storage;

namespace {

// Kept outside the form because each opening makes a new LanguageForm: the callback comes from the
// button, before the form exists, and the address must outlive a failed attempt.
struct Statics {
    LanguageForm::Callback callback;
    String langDownloadUrl;
    bool warningTextLayout = false;
};

// A function-local static is built at its first use, so it doesn't depend on the initialisation
// order of other files.
Statics& S() {
    static Statics s;
    return s;
}

core::Ref<tovel::vanta::ui::ResourceManager> FrameworkSet() {
    return core::As<tovel::vanta::ui::ResourceManager>(
        tovel::vanta::ui::AppHooks::Get().frameworkResource());
}

// The makers' language-pack information page.
constexpr char16_t kInformationPage[] = u"https://www.quillmere.example/language_pack_en.html";

// The file name without its extension.
String Stem(const String& file) {
    // Only the last dot counts: "pack.v2.csv" gives "pack.v2", and a name without a dot comes back
    // whole.
    const int32_t dot = file.LastIndexOf(u'.');
    return dot < 0 ? file : file.Substring(0, dot);
}

}  // namespace

namespace {

// The first sprite of the button picture: trans x, trans y, width and
// height; zeros without the framework's set.
std::array<int32_t, 4> ButtonSprite() {
    const auto set = FrameworkSet();
    if (!set || set->seb.Length() == 0 || !set->seb[0])
        return {0, 0, 0, 0};
    const int32_t* sp = set->seb[0]->GetSprite(0, 0);
    if (!sp)
        return {0, 0, 0, 0};
    using tovel::vanta::ui::Seb;
    return {sp[Seb::SP_TRANS_X], sp[Seb::SP_TRANS_Y], sp[Seb::SP_W], sp[Seb::SP_H]};
}

}  // namespace

LanguageForm::LanguageForm() : LanguageForm(MODE_CREATE) {}

LanguageForm::LanguageForm(int32_t mode) : MyFormBase(FORMID_LANGUAGE), mode_(mode) {}

bool LanguageForm::Init() {
    MyFormBase::Init();
    // Only MODE_CREATE is lowered when template creation is off; a retry form keeps MODE_RETRY.
    if (mode_ == MODE_CREATE && !Language::IsLanguageCreate())
        mode_ = MODE_NO_CREATE;
    return true;
}

bool LanguageForm::Finish() {
    MyFormBase::Finish();
    return true;
}

// Each row is a display name and a location. The panel gets only the names and answers with an
// index, so names and languages_ must keep the same order.
void LanguageForm::Start() {
    start_ = true;
    std::vector<JArray<String>> list;
    const JArray<JArray<String>> system = Language::GetSystemLanguagePackFiles();
    if (!system.IsNull())
        for (const JArray<String>& row : system)
            list.push_back(row);

    const String location = Language::GetCustomLanguagePackLocation();
    try {
        // The custom pack is offered only when both its remembered location and its stored file
        // exist.
        if (!location.IsNull() &&
            Storage::Exists(Storage::MEDIA_DATAFOLDER, String(Language::CUSTOM_LANG_FILE))) {
            const auto info = Language::GetLanguagePackInfo(
                Storage::Read(Storage::MEDIA_DATAFOLDER, true, String(Language::CUSTOM_LANG_FILE)));
            String name = info->Title.IsNull() ? String::Empty() : info->Title;
            // A title "Foo" by "Bar" is listed as "Foo@Bar"; without an author the title stands
            // alone.
            if (!info->Author.IsNull())
                name = name + u"@" + info->Author;
            // Whatever the typed address served: shown as it reads.
            list.push_back(JArray<String>{tovel::vanta::ui::TextLayout::Literal(name), location});
        }
    } catch (const std::exception&) {
        // A broken custom pack only drops its entry.
    }

    languages_ = JArray<JArray<String>>(int32_t(list.size()));
    JArray<String> names(int32_t(list.size()));
    const String current = Language::GetLanguagePackFile();
    // The first row is preselected when no row matches the current pack; if several match, the
    // last one wins.
    int32_t index = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        languages_[int32_t(i)] = list[i];
        names[int32_t(i)] = list[i][0];
        if (!current.IsNull() && list[i][1] == current)
            index = int32_t(i);
    }
    // Filled only while null, so an address typed earlier in this process is offered again instead
    // of the stored location.
    if (S().langDownloadUrl.IsNull())
        S().langDownloadUrl = location;
    TovelPlugin::StartLanguagePanel(names, index, S().langDownloadUrl, mode_);
}

bool LanguageForm::Update() {
    // The first call only opens the panel; asking whether it has finished starts with the next
    // one.
    if (!start_) {
        MyFormBase::Update();
        Start();
        return true;
    }
    if (!TovelPlugin::IsLanguagePanelFinish())
        return true;
    // The screen is popped whatever the answer was, including one that Act ignores.
    Act(TovelPlugin::GetLanguagePanelResult());
    Pop();
    return true;
}

// Entry 0 is the choice as decimal text, entry 1 an optional argument: the template language for
// -2, the address for -1. A null, empty or unparsable answer changes nothing.
void LanguageForm::Act(const JArray<String>& result) {
    if (result.IsNull() || result.Length() < 1 || result[0].IsNull())
        return;
    int32_t n = 0;
    try {
        n = java::lang::JInteger::ParseInt(result[0]);
    } catch (const std::exception&) {
        return;
    }
    const String arg = result.Length() > 1 ? result[1] : String();
    // The steps below run after Update has popped this form, so they hold a reference of their own
    // to keep its fields alive.
    core::Ref<LanguageForm> self(this);
    if (n == -2) {
        // Set before the push, because UploadTemplates reads it on the worker.
        langPackJapanese_ = arg == u"ja";
        PushHttpForm([self](HttpResult& r) { self->UploadTemplates(r); },
                     [](const HttpResult& r) {
                         // UploadTemplates leaves out copyFile when there is a single template;
                         // the lookup then passes a null String on.
                         auto copy = r.data.find(u"copyFile");
                         auto org = r.data.find(u"orgFile");
                         TovelBase::ConnectLangPackWeb(
                             org == r.data.end() ? String() : org->second,
                             copy == r.data.end() ? String() : copy->second);
                     },
                     true);
    } else if (n == -3) {
        tovel::vanta::ui::Canvas::OpenBrowser(String(kInformationPage));
    } else if (n == -1) {
        // Stored before the request, so that the retry form opened after a failure shows the same
        // address.
        S().langDownloadUrl = arg;
        langDownloadData_ = nullptr;
        // Passing false for processError brings failures to the result step too, which reopens the
        // panel itself.
        PushHttpForm(
            [self](HttpResult&) {
                core::ByteArray data =
                    tovel::vanta::net::Http::Connect(S().langDownloadUrl, core::ByteArray(), false);
                // A pack of exactly the maximum size still passes. The throw comes before the data
                // is stored, so an oversized pack never reaches SetLanguagePack.
                if (!data.IsNull() && data.size() > Language::MAX_CUSTOM_PACK_BYTES)
                    throw core::IOException(String(u"The language pack is larger than 4 MB."));
                self->langDownloadData_ = data;
            },
            [self](const HttpResult& r) {
                if (!r.ok) {
                    auto* manager = game::boot::FormManager::GetInstance();
                    // The retry screen goes on first and the dialog second, so the player reads
                    // the error above the reopened screen.
                    manager->Push(core::New<LanguageForm>(MODE_RETRY));
                    manager->Push(core::Ref<tovel::vanta::form::FormBase>(
                        game::windows::SubForm::MakeDialog(r.error, String(u""), 0)));
                    return;
                }
                // The callback runs only if the pack was accepted and a button has supplied one.
                if (Language::SetLanguagePack(S().langDownloadUrl, self->langDownloadData_, true) &&
                    S().callback)
                    S().callback();
            },
            false);
    } else if (n >= 0 && n < languages_.Length()) {
        // Choosing the pack already in use does nothing, so the callback is not run either.
        const String file = languages_[n][1];
        if (!(file == Language::GetLanguagePackFile()) &&
            Language::SetLanguagePack(file, nullptr, true) && S().callback)
            S().callback();
    }
}

void LanguageForm::PushHttpForm(Work work, Result result, bool processError) {
    // Both steps see one outcome, filled on the worker and read on the UI
    // thread once the worker has ended.
    auto outcome = std::make_shared<HttpResult>();
    auto form = core::New<HttpForm>(
        [outcome, work = std::move(work)](HttpForm&, HttpForm::ResultData&) { work(*outcome); },
        [outcome, result = std::move(result)](HttpForm&, HttpForm::ResultData& data) {
            // The work step fills only the data map; success and error text come from the HTTP
            // form and are copied here, before the result step looks at them.
            outcome->ok = data.Succeed;
            outcome->error = game::online::ShownErrorText(data.ErrorCode, data.Error);
            result(*outcome);
        });
    form->ProcessError = processError;
    Push(form);
}

// Runs on the HTTP form's worker. The names it leaves in the result are the ones the result step
// opens on the web page.
void LanguageForm::UploadTemplates(HttpResult& result) {
    const int32_t version = AppData::APPLI_VERSION;
    String org, copy;
    Language::MakeLangPackTemplate(langPackJapanese_, version, langPackFile_, org, copy, true);
    TovelBase* service = TovelBase::GetInstance();
    // The server is asked first with name, version and hash, and the full text is sent only if
    // that check returns true.
    auto upload = [&](const String& name, const String& text) {
        const int32_t hash = TemplateHash(text);
        if (service->ConnectLangPackCheck(name, version, hash))
            service->ConnectLangPackSet(name, version, hash, text);
    };
    if (!copy.IsNull()) {
        // With a copy, two files go up: "pack.csv" becomes "pack(org).csv" and "pack(cpy).csv".
        const String orgName = Stem(langPackFile_) + u"(org).csv";
        const String copyName = Stem(langPackFile_) + u"(cpy).csv";
        upload(orgName, org);
        upload(copyName, copy);
        result.data[u"orgFile"] = orgName;
        result.data[u"copyFile"] = copyName;
    } else {
        upload(langPackFile_, org);
        result.data[u"orgFile"] = langPackFile_;
    }
}

int32_t LanguageForm::TemplateHash(const String& text) {
    // Unsigned arithmetic lets the product wrap modulo 2^32. Null text keeps the start value,
    // returned as -2128831035; "a" gives 0xE40C292C, returned as -468965076.
    uint32_t h = 2166136261u;
    if (!text.IsNull())
        for (unsigned char c : text.ToUtf8())
            h = (h ^ c) * 16777619u;
    return int32_t(h);
}

void LanguageForm::DrawButton(Graphics* g, Callback callback, int32_t anchor) {
    if (!Language::IsLanguageSwitch() || !g)
        return;
    g->PushOrigin(0, 0, false);
    GameView* view = GameView::GetInstance();
    // With no bits set the button sits 20 from the left and top. Bits 2 and 32 centre it, 4 and 64
    // move it to the right and bottom: 68 gives width - 20, height - 20. Centring is tested first
    // and wins if both bits of an axis are set.
    int32_t x = 20, y = 20;
    if (Check(anchor, 2))
        x = view->GetWidth() / 2;
    else if (Check(anchor, 4))
        x = view->GetWidth() - 20;
    if (Check(anchor, 32))
        y = view->GetHeight() / 2;
    else if (Check(anchor, 64))
        y = view->GetHeight() - 20;
    DrawButton(g, x, y, std::move(callback));
    g->PopOrigin();
}

void LanguageForm::DrawButton(Graphics* g, int32_t x, int32_t y, Callback callback) {
    if (!Language::IsLanguageSwitch() || !g)
        return;
    // Replaced at each draw, so the callback always belongs to the screen that drew the button
    // last.
    S().callback = std::move(callback);
    g->PushOrigin(0, 0, false);
    GameView* view = GameView::GetInstance();
    const bool pressed = view->CheckTouch(GameView::ID_DLGSEL, BUTTON_VALUE);
    if (pressed) {
        g->PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, 128);
        g->PushMatrix(&Matrix::ScaleTemporary(1.1f, 1.1f, 0, 0));
    }
    // The picture is drawn at half size, which is why the touch area below halves the sprite's
    // offsets and dimensions.
    g->PushMatrix(&Matrix::ScaleTemporary(0.5f, 0.5f, 0, 0));
    if (const auto set = FrameworkSet(); set && set->seb.Length() > 0 && set->seb[0])
        set->DrawSeb(*g, float(x), float(y), 0);
    g->PopMatrix();
    // Undone in the reverse order of the pushes, and only if they were made.
    if (pressed) {
        g->PopMatrix();
        g->PopBlendMode();
    }
    Language::DrawNewLanguage(g, x, y, -1, 8);
    const std::array<int32_t, 4> sp = ButtonSprite();
    // A sprite offset of -40 and width of 80 give an area starting at x - 20, 40 wide. Without the
    // framework's set the area has no size.
    view->AddTouch(g, GameView::ID_DLGSEL, x + sp[0] / 2, y + sp[1] / 2, sp[2] / 2, sp[3] / 2,
                   BUTTON_VALUE);
    g->PopOrigin();
    if (Config::DEBUG && !S().warningTextLayout) {
        if (!Graphics::IsAutoTextLayout())
            TovelPlugin::ShowToast(
                String(u"自動テキストレイアウトが無効になっています。\n"
                       u"Graphics.SetAutoTextLayout() を使って有効にする事を推奨します。"),
                0);
        // Set whether or not the toast was shown, so the check is made at the first debug draw
        // only.
        S().warningTextLayout = true;
    }
}

bool LanguageForm::OnButtonTouchEvent(tovel::vanta::ui::TouchEvent& e) {
    if (!e.component || e.component->id != GameView::ID_DLGSEL ||
        e.component->value != BUTTON_VALUE)
        return true;
    // Other event types on the button are claimed as well but open nothing.
    if (e.type == tovel::vanta::ui::TouchEvent::TYPE_UP)
        game::boot::FormManager::GetInstance()->Push(core::New<LanguageForm>());
    return false;
}

void LanguageForm::ForgetProcess() {
    S() = Statics{};
}

}  // namespace game::boot
