#pragma once
// The title over the game's forms: the title pictures built from content/
// into record 11 of store 1, the real window class and save behind the
// form base, the naming words installed, and the service hub and the
// friend service as a first start finds them. Frames decide the keys first, as the application
// does.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "framework/input/Touch.h"
#include "framework/library/Razeduda.h"
#include "framework/net/TovelBase.h"
#include "framework/render/Canvas.h"
#include "framework/render/Image.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/RecordStore.h"
#include "framework/ui/FepPanel.h"
#include "game/data/TalkString.h"
#include "game/main/TitleForm.h"
#include "game/online/FriendData.h"
#include "game/save/GameSave.h"
#include "game/save/SaveParts.h"
#include "game/windows/SubForm.h"
#include "tests/SourceTree.h"
#include "tests/game/boot/FormsFixture.h"
#include "tools/content/ContentBuild.h"

namespace sweetshop::test {

using game::main::TitleForm;
using tovel::vanta::ui::Canvas;

class TitleTest : public FormsTest {
  protected:
    TitleTest() {
        tovel::vanta::panel::FepPanel::ResetCurrent();
        ResetResources();
        tovel::vanta::panel::FepPanel::ResetCurrent();
        ForgetServices();
        game::save::GameSave::ForgetProcess();
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
        tovel::vanta::util::RecordStore::Setup();
        const auto content = sweetshop::SourceTree() / "content";
        const auto titleSet = sweetshop::tools::BuildSet(content / "title");
        const std::vector<uint8_t>& bytes = titleSet.at("title.dat");
        titlePictures = core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()));
        tovel::vanta::util::RecordStore::WriteRecord(1, 11, titlePictures);
        // The shop screen the title hands over to reads its people's sets.
        static const core::ByteArray head = Packed(content / "head", "head.dat");
        static const core::ByteArray upper = Packed(content / "body_upper", "body_upper.dat");
        for (const auto& [record, set] : {std::pair{2, head}, std::pair{4, upper}}) {
            store_->records[{1, record}] = set;
            tovel::vanta::util::RecordStore::WriteRecord(1, record, set);
        }
        // The framework's own set, which the privacy button draws from.
        const auto frameworkSet = sweetshop::tools::BuildSet(content / "razeduda");
        const std::vector<uint8_t>& framework = frameworkSet.at("razeduda");
        auto set = core::New<tovel::vanta::ui::ResourceManager>();
        set->Load(core::ByteArray::CopyOf(framework.data(), int32_t(framework.size())), 3);
        R::Library::Razeduda::resource(set);
        view.SetSize(240, 300);
        // The forms draw into a picture, so the title registers its touches.
        using tovel::vanta::ui::Image;
        picture = Image::CreateImage(240, 300, Image::Format::ARGB32, Image::Filter::Point);
        graphics = picture->GetGraphics();
        // The title starts from the game state before any game: no record.
        app_->SetSaveData(nullptr);
    }
    ~TitleTest() override {
        manager->RemoveAllForms();
        held = nullptr;
        if (TitleForm::resTitle_)
            TitleForm::resTitle_->Dispose();
        TitleForm::resTitle_ = nullptr;
        ResetResources();
        tovel::vanta::panel::FepPanel::ResetCurrent();
        ForgetServices();
        game::save::GameSave::ForgetProcess();
    }

    static core::ByteArray Packed(const std::filesystem::path& folder, const char* output) {
        const std::vector<uint8_t> bytes = sweetshop::tools::BuildSet(folder).at(output);
        return core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()));
    }
    // The service hub and the friend service as a first start finds them.
    static void ForgetServices() {
        tovel::vanta::net::TovelBase::ResetForTest();
        game::online::MyFriend::ForgetProcess();
    }
    // The hub after n starts, each initialised from the block the one
    // before it saved.
    static void Starts(int32_t n) {
        core::ByteArray saved;
        for (int32_t i = 0; i < n; ++i) {
            tovel::vanta::net::TovelBase::ResetForTest();
            auto* hub = tovel::vanta::net::TovelBase::GetInstance();
            hub->Init(216, String(u""), String(u""), saved, 0);
            saved = hub->Write();
        }
    }

    static void ResetResources() {
        R::Library::Razeduda::ResetForTest();
        tovel::vanta::util::AssetReader::ResetForTest();
        tovel::vanta::util::JarInflater::ResetForTest();
        tovel::vanta::ui::ResourceManager::ResetStatics();
    }

    // A frame as the application runs it: the keys decided, the forms
    // updated, then drawn.
    void Step() {
        Canvas::GetInstance()->DecideKeyState();
        Frame();
        // The fixture's hooks have no surfaces: the forms are drawn here.
        manager->Draw(graphics.get());
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Step();
    }
    void Click(int32_t key) {
        Canvas::GetInstance()->KeyClick(key);
        Step();
    }
    // The game record in files of the data folder, as the player's.
    void RecordFiles() {
        AppDataSetup setup;
        setup.store = game::state::SaveStore::RecordStores();
        App(std::move(setup));
        app_->InitSystemSaveData();
        // Store 1 keeps reading the record written here, not packaged files.
        tovel::vanta::util::RecordStore::SetResourceFiles(core::JArray<String>());
    }
    // The file the record store keeps a record in (written once to find it).
    std::filesystem::path RecordFile(int32_t rsId, int32_t rcId) {
        tovel::vanta::util::RecordStore::WriteRecord(rsId, rcId, Bytes({1}));
        return FileOf(rsId, rcId);
    }
    // The file of a record already written.
    std::filesystem::path FileOf(int32_t rsId, int32_t rcId) {
        const std::string name = tovel::vanta::util::RecordStore::GetFileName(rsId, rcId).ToUtf8();
        for (const auto& e : std::filesystem::recursive_directory_iterator(headless.dir.path()))
            if (e.path().filename() == name)
                return e.path();
        ADD_FAILURE() << "no file " << name;
        return {};
    }
    static std::vector<uint8_t> FileBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    static void PutFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // A new game started on a title as the player starts one and saved by
    // the real save (twice: two generations); the title is gone and no game
    // record is in memory, as at the next start.
    void SavedGame(const char* name, int saves = 1) {
        Title();
        title->selMenu_ = TitleForm::MENU_START;
        Click(TitleForm::KEY_SELECT);
        Name(name);
        Step();
        ASSERT_EQ(TopId(), AppData::FORMID_GAME);
        for (int i = 0; i < saves; ++i)
            game::save::GameSave::SaveGame(*app_, false);
        manager->RemoveAllForms();
        Step();
        title = nullptr;
        app_->SetSaveData(nullptr);
    }
    // The saved game record changed as no save of this version writes it.
    void RewriteRecord(const std::function<void(tovel::vanta::util::Property&)>& change) {
        game::state::SaveStore& store = app_->Store();
        const auto record = AppData::NewSaveData();
        record->Load(store.ReadRecord(0, 1));
        change(*record);
        store.WriteRecord(0, 1, record->ToByteArray());
    }
    // A title on the stack, past its intro unless told otherwise.
    TitleForm* Title(bool pastIntro = true) {
        held = core::New<TitleForm>();  // alive after it has handed over
        title = Put(held);
        manager->Draw(graphics.get());
        if (pastIntro)
            Steps(TitleForm::TITLE_WAIT_TIME);
        return title;
    }
    int32_t TopId() const {
        auto top = manager->GetTopForm();
        return top ? top->GetId() : -1;
    }
    // The title handed over: the game state's shop screen runs, whatever
    // window it opened over itself.
    bool InShop() const {
        const auto& shop = AppData::GetInstance()->frmGame_;
        return shop && shop->GetId() == AppData::FORMID_GAME &&
               manager->GetFormIndex(shop.get()) >= 0;
    }
    // The text of the window on top, "" for none.
    std::string TopText() const {
        auto* window = dynamic_cast<game::windows::SubForm*>(manager->GetTopForm().get());
        return window ? window->text_.ToUtf8() : "";
    }
    // The window on top closes with the button.
    void Answer(int32_t button) {
        auto top = manager->GetTopForm();
        auto* window = dynamic_cast<game::boot::SubFormBase*>(top.get());
        ASSERT_NE(window, nullptr);
        window->result_ = button;
        window->tovel::vanta::form::FormBase::Pop();
        Step();
    }
    // The name panel answered (null: cancelled).
    void Name(const char* name) {
        ASSERT_NE(tovel::vanta::panel::FepPanel::Current(), nullptr) << "no name panel";
        headless.host.Phone().AnswerFep({name != nullptr, name ? name : ""});
        for (int i = 0; i < 5 && tovel::vanta::panel::FepPanel::Current(); ++i)
            tovel::vanta::panel::FepPanel::Current()->Update();
    }

    TitleForm* title = nullptr;
    core::Ref<TitleForm> held;
    core::ByteArray titlePictures;
    core::Ref<tovel::vanta::ui::Image> picture;
    core::Ref<tovel::vanta::ui::Graphics> graphics;
};

}  // namespace sweetshop::test
