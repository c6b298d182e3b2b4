/*
 * Builds the carousels' data in one pass: GetNewsData takes a list from the server or the stored
 * copy, decodes a picture for every entry, and only then writes files and publishes a snapshot.
 * One entry without a decodable picture ends the load with nothing written or published. One lock
 * guards the shared form, another the loaded flag and the snapshot pointer, and neither is held
 * during network or file work. GetInstance runs Init, which must precede GetNewsData because
 * picture requests start from the address it builds.
 */
#include "game/online/NewsForm.h"

#include <string>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Log.h"
#include "framework/core/URLEncoder.h"
#include "framework/lang/Language.h"
#include "framework/net/Http.h"
#include "framework/net/TovelBase.h"
#include "framework/render/Image.h"
#include "framework/resource/Storage.h"

namespace game::online {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::net::Http;
using tovel::vanta::net::TovelBase;
using tovel::vanta::ui::Image;
using tovel::vanta::util::Log;
using tovel::vanta::util::Storage;

namespace {

core::Ref<NewsForm>& Instance() {
    static core::Ref<NewsForm> news;
    return news;
}

std::mutex& InstanceLock() {
    static std::mutex mu;
    return mu;
}

String FileKey(const std::string& path) {
    return String::FromUtf8(path);
}

bool Exists(const std::string& path) {
    return Storage::Exists(Storage::MEDIA_DATAFOLDER, FileKey(path));
}

ByteArray ReadFile(const std::string& path) {
    return Storage::Read(Storage::MEDIA_DATAFOLDER, false, FileKey(path));
}

void WriteFile(const std::string& path, const ByteArray& bytes) {
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, FileKey(path),
                   bytes.IsNull() ? ByteArray(0) : bytes);
}

// Borrows the array's bytes, so the array must outlive the span. A temporary from ReadFile lasts
// until the parse call it is passed to has returned, and the parser copies what it keeps.
std::span<const uint8_t> Span(const ByteArray& b) {
    if (b.IsNull())
        return {};
    return {b.data(), size_t(b.Length())};
}

}  // namespace

NewsForm::NewsForm() : boot::MyFormBase(FORMID_NEWS) {}

// The pointer is borrowed: the static reference owns the form, so a caller must not keep it across
// ForgetProcess. Init runs under the lock, so no other thread gets the form half set up.
NewsForm* NewsForm::GetInstance() {
    std::lock_guard lock(InstanceLock());
    core::Ref<NewsForm>& news = Instance();
    if (!news) {
        news = core::New<NewsForm>();
        news->Init();
    }
    return news.get();
}

void NewsForm::ForgetProcess() {
    std::lock_guard lock(InstanceLock());
    Instance() = nullptr;
}

bool NewsForm::Init() {
    platform_ = Android;
    imgPath_ = Domain() + u"com/news/android/res/";
    return true;
}

String NewsForm::LanguageParam(const String& code) {
    return code.IsNull() ? String(u"") : code.Replace(String(u"-"), String(u""));
}

String NewsForm::Domain() {
    return Config::DEBUG ? TovelBase::COM_DEV() : TovelBase::COM_PUB();
}

String NewsForm::ListAddress() const {
    return String::Concat({Domain().view(), u"com/cgi/getCommonNews.php?lang=",
                           LanguageParam(tovel::vanta::util::Language::GetLanguageCode()).view(),
                           u"&platform=",
                           String::FromUtf8(std::to_string(int32_t(platform_))).view(), u"&gid=",
                           String::FromUtf8(std::to_string(Config::PID)).view()});
}

// The caller's copy of the pointer keeps its snapshot alive without the lock, even if the form is
// dropped meanwhile.
std::shared_ptr<const NewsSnapshot> NewsForm::Snapshot() const {
    std::lock_guard lock(mu_);
    return snapshot_;
}

ByteArray NewsForm::GetNewsDataListFrmSrv() {
    // A build without a news host has no server to ask: the kept copy alone.
    if (String::IsNullOrEmpty(Domain()))
        return ByteArray();
    try {
        ByteArray bytes = TovelBase::Connect(ListAddress());
        if (!bytes.IsNull() && bytes.Length() > 0)
            return bytes;
    } catch (const std::exception& e) {
        Log::Info(String(u"サーバ取得に失敗したため、端末からお知らせ情報を復帰します。"), &e);
    }
    return ByteArray();
}

ByteArray NewsForm::GetImgDataFrmSrv(const std::string& name) {
    try {
        const String url = imgPath_ + u"getImgData.php?img=" +
                           java::net::URLEncoder::Encode(String::FromUtf8(name));
        ByteArray bytes = Http::Connect(url, ByteArray(), false);
        if (!bytes.IsNull() && bytes.Length() > 0)
            return bytes;
    } catch (const std::exception& e) {
        Log::Info(String(u"バナー画像の取得に失敗しました。"), &e);
    }
    return ByteArray();
}

void NewsForm::GetNewsData() {
    {
        std::lock_guard lock(mu_);
        // The flag is claimed before the work, not after it: a second call returns at once while
        // the first still loads, and a failed load is not tried again on this form.
        if (loaded_)
            return;
        loaded_ = true;
    }
    const std::string listPath = "news/news.bin";
    ByteArray list = GetNewsDataListFrmSrv();
    std::optional<std::vector<NewsEntry>> entries;
    if (!list.IsNull())
        entries = ParseNewsList(Span(list));
    // Taken before the fallback below, so it is true only for a fresh list that parsed; a list
    // restored from storage is never written back.
    const bool store = entries.has_value();
    // A reply that does not parse is no list either: the stored one stands.
    if (!entries && Exists(listPath))
        entries = ParseNewsList(Span(ReadFile(listPath)));
    if (!entries || entries->empty()) {
        Log::Print(String(u"表示できるお知らせ情報がありません。"));
        return;
    }

    std::vector<ByteArray> bytes;
    auto snap = std::make_shared<NewsSnapshot>();
    bytes.reserve(entries->size());
    for (const NewsEntry& e : *entries) {
        const std::string path = NewsPicturePath(e.image);
        ByteArray data;
        // A refused name gives an empty path and leaves data null, which ends the load below. A
        // stored picture is matched by name alone, so new content under an old name is not
        // fetched.
        if (!path.empty())
            data = Exists(path) ? ReadFile(path) : GetImgDataFrmSrv(e.image);
        core::Ref<Image> image;
        if (!data.IsNull() && data.Length() > 0) {
            try {
                image = Image::Load(data, Image::Format::Default, Image::Filter::Default);
            } catch (const std::exception& ex) {
                Log::Info(String(u"バナー画像の取得に失敗しました。"), &ex);
            }
        }
        if (!image) {
            Log::Print(String(u"バナー画像の取得に失敗しました。"));
            return;
        }
        bytes.push_back(data);
        snap->images.push_back(image);
        snap->intros.push_back(String::FromUtf8(e.intro));
        snap->bnrIntros.push_back(String::FromUtf8(e.bnrIntro));
        snap->urls.push_back(String::FromUtf8(e.url));
    }
    if (store) {
        // Reaching this point means each path is non-empty and bytes[i] belongs to entry i. The
        // list goes last, so a stop midway cannot leave a new list naming pictures that were not
        // yet written.
        for (size_t i = 0; i < entries->size(); ++i)
            WriteFile(NewsPicturePath((*entries)[i].image), bytes[i]);
        WriteFile(listPath, list);
    }
    std::lock_guard lock(mu_);
    snapshot_ = std::move(snap);
}

}  // namespace game::online
