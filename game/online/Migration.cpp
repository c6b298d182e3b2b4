/*
 * Keeps the small record of a save transfer between devices, packs the two save records into one
 * blob, checks a blob that was received, and supplies the hooks that block a host screen while a
 * transfer is open. The record lives in one process-wide object behind Instance(), which the plain
 * class and MyMigration share; its getters and setters take lock_ because saves may write it from
 * another thread. A host calls Update each frame and Draw after its own drawing. Update makes no
 * server request itself: it pushes a MigrationForm, which runs the request on a worker and hands
 * the answer back through SetState.
 */
#include "game/online/Migration.h"

#include "framework/app/IApplication.h"
#include "framework/core/JSystem.h"
#include "framework/input/Touch.h"
#include "framework/lang/Language.h"
#include "framework/library/Razeduda.h"
#include "framework/net/TovelBase.h"
#include "framework/net/TovelText.h"
#include "framework/render/Graphics.h"
#include "framework/render/Matrix.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/Seb.h"
#include "framework/text/SebGraphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/online/HalfScaleButton.h"
#include "game/online/MigrationForm.h"
#include "game/online/TovelService.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/windows/SubForm.h"

namespace game::online {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using online::MigrationForm;
using tovel::vanta::util::SecureProperty;

// ---- the blob

ByteArray MigrationBlob::Build(const ByteArray& system, const ByteArray& game) {
    // A null record adds no data bytes, only its prefix. A 3-byte system record and a null game
    // record give 8 + 3 + 0 = 11 bytes: 00 00 00 03, the three bytes, then FF FF FF FF.
    const auto size = [](const ByteArray& b) { return b.IsNull() ? 0 : b.Length(); };
    ByteArray out(8 + size(system) + size(game));
    int32_t at = 0;
    for (const ByteArray* b : {&system, &game}) {
        const int32_t n = b->IsNull() ? -1 : b->Length();
        // The shift works on the unsigned value, so -1 becomes four FF bytes. The highest byte
        // goes first, the order in which ReadBlocks puts them together.
        for (int shift = 24; shift >= 0; shift -= 8)
            out[at++] = int8_t(uint32_t(n) >> shift);
        for (int32_t i = 0; i < size(*b); ++i)
            out[at++] = (*b)[i];
    }
    return out;
}

// Walks the bytes from front to back. A null or empty blob gives an empty list, which
// CheckedRecords then refuses.
std::vector<ByteArray> MigrationBlob::ReadBlocks(const ByteArray& blob) {
    std::vector<ByteArray> blocks;
    const int32_t total = blob.IsNull() ? 0 : blob.Length();
    int32_t at = 0;
    while (at < total) {
        if (total - at < 4)
            throw core::IOException(String(u"a block length cut short"));
        uint32_t n = 0;
        // Each byte passes through uint8_t first: 0x80 is negative as int8_t, and its sign bits
        // would otherwise spread over the part of the length already read.
        for (int i = 0; i < 4; ++i)
            n = n << 8 | uint8_t(blob[at++]);
        const int32_t len = int32_t(n);
        if (len == -1) {
            blocks.push_back(ByteArray());
            continue;
        }
        // The length is compared with what is left instead of being added to the position, so a
        // huge one can't overflow the sum. With 10 bytes left, 10 passes and 11 throws; a negative
        // length other than -1 throws too.
        if (len < 0 || len > total - at)
            throw core::IOException(String(u"a block longer than the data left"));
        blocks.push_back(ByteArray::CopyOf(blob.data() + at, len));
        at += len;
    }
    return blocks;
}

std::array<ByteArray, 2> MigrationBlob::CheckedRecords(const std::vector<ByteArray>& blocks) {
    // Blocks after the second are ignored, so a longer blob still passes.
    if (blocks.size() < 2 || blocks[0].IsNull() || blocks[1].IsNull())
        throw MalformedBlob();
    try {
        // A trial read into new objects that are dropped at once: the live game state stays as it
        // is, and the caller gets the raw bytes.
        state::AppData::NewSystemData()->Load(blocks[0]);
        state::AppData::NewSaveData()->Load(blocks[1]);
    } catch (const std::exception& e) {
        // Whatever standard exception the parser throws becomes this one type, which
        // MigrationForm::Run looks for to choose the message about damaged data.
        throw DamagedRecord(String::FromUtf8(e.what()));
    }
    return {blocks[0], blocks[1]};
}

namespace ui {

namespace {

// Nothing calls it.
boot::FormManager* Manager(boot::FormManager* fm) {
    // The hooks may run before Init has set fm_; the current manager is then looked up. Callers
    // check the answer for null.
    return fm ? fm : boot::FormManager::GetInstance();
}

// The box's text for a state and code, made again only when they change.
struct BoxText {
    // Draw shows states 0 and 1 only, so -2 matches neither and the first draw makes the text.
    int32_t state = -2;
    String code;
    String text;
};

// Nothing calls it.
BoxText& Box() {
    static BoxText b;
    return b;
}

}  // namespace

Migration::Migration() : migSave_(Fresh()) {}

Migration::~Migration() = default;

std::unique_ptr<Migration>& Migration::Instance() {
    // One slot for both classes: MyMigration puts its own object in here.
    static std::unique_ptr<Migration> instance;
    return instance;
}

Migration* Migration::GetInstance() {
    std::unique_ptr<Migration>& instance = Instance();
    if (!instance)
        instance.reset(new Migration());
    return instance.get();
}

void Migration::ForgetProcess() {
    // The object goes first, then what pointed at it or was kept beside it. MigrationForm holds a
    // pointer of its own, which its ForgetProcess clears below.
    Instance().reset();
    app_ = nullptr;
    fm_ = nullptr;
    apdat_ = nullptr;
    Box() = BoxText{};
    MigrationForm::ForgetProcess();
}

Ref<SecureProperty> Migration::Fresh() {
    JArray<int32_t> ints(MIGSAVEI_END);
    ints[MIGSAVEI_MIGRATION_VER] = 100;
    // -1 is neither 0 nor 1, so a fresh record counts as not started and the hooks let play go on.
    ints[MIGSAVEI_MIGRATION_STATE] = -1;
    ints[MIGSAVEI_FORCE_MIGRATION] = 0;
    JArray<String> strs(MIGSAVES_END);
    strs[MIGSAVES_MIGRATION_CODE] = String(u"");
    return core::New<SecureProperty>(JArray<Ref<SecureProperty>>(MIGSAVEP_END), ints,
                                     JArray<int64_t>(MIGSAVEL_END), strs,
                                     JArray<ByteArray>(MIGSAVEB_END));
}

void Migration::Init() {
    app_ = tovel::vanta::ui::IApplication::GetCurrentApp();
    fm_ = boot::FormManager::GetInstance();
    apdat_ = state::AppData::GetInstance();
}

ByteArray Migration::Write() {
    tovel::vanta::net::TovelBase* service = tovel::vanta::net::TovelBase::GetInstance();
    if (service && !service->Check(tovel::vanta::net::TovelBase::FLAG_MIGRATION_SYSTEM_SAVE_DATA))
        service->On(tovel::vanta::net::TovelBase::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
    // The version is set and the bytes are made under one lock, so a change from the UI thread
    // can't land halfway through the saved record.
    std::lock_guard lock(lock_);
    migSave_->ints[MIGSAVEI_MIGRATION_VER]->Set(kWrittenVersion);
    return migSave_->ToByteArray();
}

// Reads the data over a full set of defaults, so null or empty data still gives a usable record.
// If Load throws, only this new copy is lost.
Ref<SecureProperty> Migration::Parse(const ByteArray& data) {
    Ref<SecureProperty> fresh = Fresh();
    if (!data.IsNull() && data.Length() > 0)
        fresh->Load(data);
    return fresh;
}

// Only the swap needs the lock: Parse works on a copy that no other thread has yet.
void Migration::Keep(Ref<SecureProperty> save) {
    std::lock_guard lock(lock_);
    migSave_ = std::move(save);
}

void Migration::Load(const ByteArray& data) {
    Keep(Parse(data));
}

bool Migration::IsMigrationStarted() {
    const int32_t state = GetInstance()->GetState();
    return state == 0 || state == 1;
}

int32_t Migration::GetState() const {
    std::lock_guard lock(lock_);
    return migSave_->ints[MIGSAVEI_MIGRATION_STATE]->Get();
}

void Migration::SetState(int32_t state) {
    std::lock_guard lock(lock_);
    migSave_->ints[MIGSAVEI_MIGRATION_STATE]->Set(state);
}

int32_t Migration::GetForce() const {
    std::lock_guard lock(lock_);
    return migSave_->ints[MIGSAVEI_FORCE_MIGRATION]->Get();
}

void Migration::SetForce(int32_t force) {
    std::lock_guard lock(lock_);
    migSave_->ints[MIGSAVEI_FORCE_MIGRATION]->Set(force);
}

String Migration::GetCode() const {
    std::lock_guard lock(lock_);
    return migSave_->strs[MIGSAVES_MIGRATION_CODE]->Get();
}

void Migration::SetCode(const String& code) {
    std::lock_guard lock(lock_);
    // Null is stored as empty text, so a cleared code reads back as a string and not as null.
    migSave_->strs[MIGSAVES_MIGRATION_CODE]->Set(code.IsNull() ? String(u"") : code);
}

int32_t Migration::GetVersion() const {
    std::lock_guard lock(lock_);
    return migSave_->ints[MIGSAVEI_MIGRATION_VER]->Get();
}

bool Migration::migrationReboot() {
    return MigrationForm::GetMigrationReboot();
}

bool Migration::Update(tovel::vanta::form::FormBase* form) {
    using tovel::vanta::net::TovelText;
    boot::FormManager* manager = Manager(fm_);
    // The ended dialog is taken out of dialog_ before its answer is used, so one answer pushes one
    // cancel request. Result 0 is the first choice, "はい".
    if (dialog_ && !dialog_->CheckUsable()) {
        const Ref<windows::SubForm> ended = std::move(dialog_);
        dialog_ = nullptr;
        if (ended->result_ == 0 && manager)
            manager->Push(
                MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_CANCEL, GetCode()));
    }
    if (!IsMigrationStarted())
        return true;
    if (form) {
        // Set once: labels are texts, and this runs every frame.
        const String right = screen::GameForm::SoftLabelText(CANCEL_SOFT_KEY);
        if (!(form->GetLeftSoftLabel() == String(u"")) || !(form->GetRightSoftLabel() == right))
            form->SetSoftLabel(String(u""), right, String(), String());
    }
    state::AppData* app = apdat_ ? apdat_ : state::AppData::GetInstance();
    if (app && app->IsPushSoftLabel(CANCEL_SOFT_KEY)) {
        // With force at 1 the cancel request goes out without a question. Otherwise a confirmation
        // opens, and while it is open another key press adds no second one.
        if (GetForce() == 1) {
            if (manager)
                manager->Push(MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_CANCEL,
                                                                   GetCode()));
        } else if (!dialog_) {
            dialog_ = windows::SubForm::MakeDialog(TovelText::LT(String(u"データ移行を中止します")),
                                                   TovelText::LT(String(u"はい\tいいえ")), 1);
            app->Push(dialog_);
        }
        return true;
    }
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    // 0 means the clock hasn't started, so the first update only notes the time. Noted at 5000 ms,
    // the first poll goes out once the clock is past 15000 ms.
    if (migrationCheckTime_ == 0)
        migrationCheckTime_ = now;
    // Only the top form polls, so no request is stacked on an open dialog or on a MigrationForm
    // still waiting for its answer.
    if (manager && form && manager->IsTop(form) && now - migrationCheckTime_ > kPollMillis) {
        migrationCheckTime_ = now;
        manager->Push(
            MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_STATE, GetCode()));
    }
    return false;
}

bool Migration::Draw(Graphics* g) {
    if (!IsMigrationStarted())
        return true;
    if (!g)
        return false;
    boot::GameView* view = boot::GameView::GetInstance();
    const int32_t gw = view ? view->GetGameWidth() : g->Width();
    const int32_t gh = view ? view->GetGameHeight() : g->Height();
    // On a 240 x 240 screen cx is 120 and cy is 40: the white box covers x 15 to 225 and y 160 to
    // 240, and the blue one lies 2 pixels inside it, leaving a white border.
    const int32_t cx = gw / 2, cy = (gh - 160) / 2;
    g->SetColor(Graphics::GetColorOfRGB(255, 255, 255));
    MigrationForm::FillArcRect(g, cx - 105, cy + 120, 210, 80, 3);
    g->SetColor(Graphics::GetColorOfRGB(0, 60, 120));
    MigrationForm::FillArcRect(g, cx - 103, cy + 122, 206, 76, 2);
    const int32_t state = GetState();
    const String code = GetCode();
    BoxText& box = Box();
    if (box.state != state || !(box.code == code)) {
        // The code comes from the server: drawn as it reads.
        const String arg = tovel::vanta::ui::TextLayout::Literal(code);
        box.text = tovel::vanta::util::Language::LT(
            state == 1 ? String(u"データの移行が完了しました。\nこちらのアプリは削除して下さい。\n"
                                u"ﾃﾞｰﾀｺｰﾄﾞ『<0>』")
                       : String(u"移行先の端末を起動して、\nﾃﾞｰﾀｺｰﾄﾞを入力してください。\n\n"
                                u"ﾃﾞｰﾀｺｰﾄﾞ『<co=255,255,0><0></co>』"),
            arg);
        box.state = state;
        box.code = code;
    }
    tovel::vanta::ui::TextLayout::Draw(*g, box.text, float(cx - 100), float(cy + 125), 200, 70,
                                       Graphics::GetColorOfRGB(255, 255, 255), 6,
                                       Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    return false;
}

void Migration::DrawButton(Graphics* g, int32_t x, int32_t y, int32_t /*scale*/) {
    if (!g)
        return;
    const Ref<tovel::vanta::ui::Seb> button = R::Library::Razeduda::ButtonMigration();
    if (!button)
        return;
    g->PushOrigin(0, 0, false);
    // The touch kind and value given here are the pair OnTouchEvent compares, so the two must
    // change together.
    game::online::DrawHalfScaleButton(g, button, R::Library::Razeduda::BUTTON_MIGRATION, x, y,
                                      BUTTON_TOUCH_KIND, BUTTON_TOUCH_VALUE);
    g->PopOrigin();
}

bool Migration::OnTouchEvent(tovel::vanta::ui::TouchEvent& e) {
    using tovel::vanta::ui::TouchEvent;
    if (!e.component || e.component->id != BUTTON_TOUCH_KIND ||
        e.component->value != BUTTON_TOUCH_VALUE)
        return true;
    // Other touch events on the button are also answered with false, but only the release opens
    // the screen.
    if (e.type == TouchEvent::TYPE_UP)
        if (boot::FormManager* manager = Manager(fm_))
            manager->Push(MigrationForm::CreateMigration());
    return false;
}

}  // namespace ui

MyMigration* MyMigration::GetInstance() {
    std::unique_ptr<ui::Migration>& instance = Instance();
    if (auto* mine = dynamic_cast<MyMigration*>(instance.get()))
        return mine;
    // A plain one asked for first gives way, its record kept.
    std::unique_ptr<ui::Migration> made(new MyMigration());
    // The record crosses as bytes because its owner is destroyed by the assignment below. Write
    // also sets the version to 216 and turns the service flag on. Pointers to the plain object end
    // with it, so the instance must be fetched again after this call.
    if (instance)
        made->Keep(Parse(instance->Write()));
    instance = std::move(made);
    return static_cast<MyMigration*>(instance.get());
}

void MyMigration::Init() {
    ui::Migration::Init();
    CANCEL_SOFT_KEY = 3;
}

}  // namespace game::online
