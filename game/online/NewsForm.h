#pragma once
// The common news service's list and its banner pictures, for the house-ad
// carousels. Loaded once per run on the boot loader's thread: the list fresh
// from the server, else the copy kept under "news/" in the data folder; each
// picture from "news/" or else from the server. A complete load is published
// as one snapshot that never changes; carousels read it when they are made.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "game/boot/MyFormBase.h"
#include "game/online/NewsList.h"

namespace tovel::vanta::ui {
class Image;
}

namespace game::online {

struct NewsSnapshot {
    std::vector<core::Ref<tovel::vanta::ui::Image>> images;
    std::vector<core::String> intros, bnrIntros, urls;
};

class NewsForm : public boot::MyFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"NewsForm");
        return name;
    }

    static constexpr int32_t FORMID_NEWS = 913;
    enum Platforms : int32_t { Android = 0, iOS = 1, NSwitch = 2, PS4 = 3, x86 = 4 };
    static constexpr char16_t PRE_DIR[] = u"news/";
    static constexpr char16_t FILE_NAME[] = u"news.bin";
    static constexpr char DELIMITER = '#';
    static constexpr int32_t IMG_NAME = 0, INTRO = 1, BNR_INTRO = 2, URL = 3;

    NewsForm();
    static NewsForm* GetInstance();
    // Forgets the holder and its snapshot (the holder lives for the start-up).
    // Nothing calls it; the tests' next start-up in one process does.
    static void ForgetProcess();

    core::String ToString() const override { return String(u"NewsForm"); }
    // The platform and the picture address; nothing of the form base, since
    // the holder is made on the loader's thread and never shown.
    bool Init() override;
    bool Finish() override { return true; }
    void Draw(Graphics*) override {}
    bool Update() override { return true; }

    // Fetches or restores the list and the pictures; blocks. Once per run.
    void GetNewsData();

    // The published load, null until one completed.
    std::shared_ptr<const NewsSnapshot> Snapshot() const;
    bool isNewsActive() const { return Snapshot() != nullptr; }

    // The list request: the common host, the language code without
    // hyphens, the platform number and the product id.
    core::String ListAddress() const;
    // The language code as the list request sends it: every hyphen removed.
    static core::String LanguageParam(const core::String& code);
    static core::String Domain();

  private:
    // The list's bytes from the server, or null.
    core::ByteArray GetNewsDataListFrmSrv();
    core::ByteArray GetImgDataFrmSrv(const std::string& name);

    Platforms platform_ = Android;
    core::String imgPath_;
    mutable std::mutex mu_;
    std::shared_ptr<const NewsSnapshot> snapshot_;
    bool loaded_ = false;
};

}  // namespace game::online
