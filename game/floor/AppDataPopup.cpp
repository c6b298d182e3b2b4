// The pop-up queue: notices that slide up into the band at the bottom of the
// shop scene one after another, the entry and its record form.

#include <algorithm>
#include <array>
#include <string_view>

#include "framework/core/Finally.h"
#include "framework/core/Log.h"
#include "framework/lang/Language.h"
#include "framework/render/Font.h"
#include "framework/render/Graphics.h"
#include "framework/serial/StreamUtil.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/data/Shelf.h"
#include "game/floor/FloorDraw.h"
#include "game/persons/Human.h"
#include "game/state/AppData.h"
#include "game/state/ScenePictures.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"

namespace game::state {

using tovel::vanta::ui::Font;
using tovel::vanta::ui::Graphics;
using tovel::vanta::util::Language;
using tovel::vanta::util::StreamUtil;
namespace {

constexpr int32_t kUnset = 2147483647;
constexpr int32_t kStartSound = 22;

// The plate frame of the notice kinds.
int32_t PlateFrame(int32_t type) {
    switch (type) {
        case AppData::Popup::TYPE_ITEM:
        case AppData::Popup::TYPE_MONEY_GET:
        case AppData::Popup::TYPE_MEDAL_GET:
        case AppData::Popup::TYPE_MATERIAL_LV:
        case AppData::Popup::TYPE_SALES:
            return 1;
        case AppData::Popup::TYPE_CHARA_LVUP:
            return 0;
        default:
            return 2;
    }
}

core::Ref<core::Object> TakePerson() {
    return floor::NoticePerson();
}

persons::Human* PersonOf(core::Object* o) {
    return dynamic_cast<persons::Human*>(o);
}

// A notice's material: genre, kind and id 0 for none.
const sweets::Material* MaterialOf(core::Object* o) {
    return dynamic_cast<const sweets::Material*>(o);
}
int32_t MaterialGenre(core::Object* o) {
    const sweets::Material* m = MaterialOf(o);
    return m ? m->genre_ : 0;
}
int32_t MaterialKind(core::Object* o) {
    const sweets::Material* m = MaterialOf(o);
    return m ? m->sucretKind_ : 0;
}
int32_t MaterialId(core::Object* o) {
    const sweets::Material* m = MaterialOf(o);
    return m ? m->id_ : 0;
}

// Notices that ended are made new again for the next ones, so a notice in
// a shop hour takes no heap: each as a new one is, a person of its own
// taken as the constructor takes it. Only while no one else holds it.
constexpr size_t kKeptPopups = 8;

std::vector<core::Ref<AppData::Popup>>& KeptPopups() {
    static std::vector<core::Ref<AppData::Popup>> kept = [] {
        std::vector<core::Ref<AppData::Popup>> v;
        v.reserve(kKeptPopups);
        return v;
    }();
    return kept;
}

core::Ref<AppData::Popup> NewPopup() {
    using Popup = AppData::Popup;
    for (const core::Ref<Popup>& p : KeptPopups()) {
        if (p->RefCount() != 1)
            continue;
        // The fields as the class gives them, then the constructor's person.
        p->type_ = Popup::TYPE_NORMAL;
        p->text_ = core::String(u"");
        p->value_ = p->iconFrame_ = p->frame_ = p->frameEnd_ = kUnset;
        p->y_ = p->drawIconId_ = 0;
        p->lvupChara = nullptr;
        p->charaName_ = core::String();
        p->lvupMoney_ = 0;
        p->material_ = nullptr;
        p->moneyShown_ = 0;
        p->moneyLabel_ = p->moneyLine_ = core::String();
        p->lvupChara = TakePerson();
        return p;
    }
    auto made = core::New<Popup>();
    if (KeptPopups().size() < kKeptPopups)
        KeptPopups().push_back(made);
    return made;
}

// The level-up notices' money lines, each written once into storage that
// is never changed or freed, so that a sum shown before (a level-up pays one
// of a few: four over ten years of the soak's shop) is shown again with
// nothing made; the texts that keep a line, the layout cache's, hold a view.
// A line too long for a slot, or one past the last slot, is made as before.
class MoneyLines {
  public:
    core::String Line(std::u16string_view label, int32_t money) {
        const core::String sum = AppData::CommaSeparate(money);
        const std::u16string_view parts[] = {u"<co=0000ff>", label, u"</co>", sum.view(), u"Ｇ"};
        size_t n = 0;
        for (std::u16string_view part : parts)
            n += part.size();
        if (n > kLongest)
            return core::String::Concat({parts[0], parts[1], parts[2], parts[3], parts[4]});
        char16_t line[kLongest];
        char16_t* out = line;
        for (std::u16string_view part : parts)
            out = std::copy(part.begin(), part.end(), out);
        const std::u16string_view wanted(line, n);
        for (size_t i = 0; i < count_; ++i)
            if (Slot(i) == wanted)
                return View(i);
        if (count_ == kLines)
            return core::String(wanted);
        std::copy(wanted.begin(), wanted.end(), units_.begin() + count_ * kLongest);
        lengths_[count_] = uint8_t(n);
        return View(count_++);
    }

  private:
    static constexpr size_t kLines = 64, kLongest = 64;
    std::u16string_view Slot(size_t i) const {
        return std::u16string_view(units_.data() + i * kLongest, lengths_[i]);
    }
    core::String View(size_t i) const {
        return core::String::Static(units_.data() + i * kLongest, int32_t(lengths_[i]));
    }
    std::array<char16_t, kLines * kLongest> units_{};
    std::array<uint8_t, kLines> lengths_{};
    size_t count_ = 0;
};

MoneyLines& Lines() {
    static MoneyLines lines;  // nothing to destroy: a line outlives every holder
    return lines;
}

}  // namespace

AppData::Popup::Popup() : text_(String(u"")), lvupChara(TakePerson()) {}

void AppData::Popup::Serialize(java::io::OutputStream& stream) {
    StreamUtil::WriteInt(stream, type_);
    StreamUtil::WriteString(stream, text_);
    StreamUtil::WriteInt(stream, value_);
    StreamUtil::WriteInt(stream, iconFrame_);
    StreamUtil::WriteInt(stream, frame_);
    StreamUtil::WriteInt(stream, frameEnd_);
}

void AppData::Popup::Deserialize(java::io::InputStream& stream) {
    type_ = StreamUtil::ReadInt(stream);
    text_ = StreamUtil::ReadString(stream);  // bounded by the bytes left
    value_ = StreamUtil::ReadInt(stream);
    iconFrame_ = StreamUtil::ReadInt(stream);
    frame_ = StreamUtil::ReadInt(stream);
    frameEnd_ = StreamUtil::ReadInt(stream);
}

bool AppData::ExistPopup(const core::String& text) const {
    for (int32_t i = 0; i < popupBuffer_.Size(); ++i)
        if (popupBuffer_.ElementAt(i)->text_ == text)
            return true;
    return false;
}

bool AppData::ExistPopup(const Popup* popup) const {
    for (int32_t i = 0; i < popupBuffer_.Size(); ++i)
        if (popupBuffer_.ElementAt(i) == popup)
            return true;
    return false;
}

void AppData::AddPopup(const core::String& text, int32_t frameEnd) {
    if (ExistPopup(text))
        return;
    auto p = NewPopup();
    p->type_ = Popup::TYPE_HISYO;
    p->text_ = text;
    p->frame_ = 0;
    p->frameEnd_ = frameEnd;
    popupBuffer_.Add(p);
}

void AppData::AddPopupCharaLevelUp(const core::String& text, int32_t lvupMoney,
                                   core::Object* charaTemp, int32_t frameEnd) {
    if (ExistPopup(text))
        return;
    auto p = NewPopup();
    p->type_ = Popup::TYPE_CHARA_LVUP;
    p->text_ = text;
    p->frame_ = 0;
    p->frameEnd_ = frameEnd;
    p->lvupMoney_ = lvupMoney;
    persons::Human* from = PersonOf(charaTemp);
    p->charaName_ = from ? from->name_ : core::String();
    if (persons::Human* into = PersonOf(p->lvupChara.get()); into && from) {
        from->CopyHuman(*into);
        into->direction_ = persons::Human::DIRECTION_DOWN;
        into->exist_ = true;
    }
    popupBuffer_.Add(p);
}

void AppData::AddPopupMaterialLv(const core::String& text, int32_t frameEnd,
                                 const core::Ref<core::Object>& material) {
    auto p = NewPopup();
    p->type_ = Popup::TYPE_MATERIAL_LV;
    p->text_ = text;
    p->frame_ = 0;
    p->frameEnd_ = frameEnd;
    p->material_ = material;
    p->drawIconId_ = data::Shelf::GetShelfMaterialDrawID(MaterialId(material.get()));
    popupBuffer_.Add(p);
}

void AppData::AddPopupSales(const core::String& text, int32_t frameEnd,
                            const core::Ref<core::Object>& material) {
    auto p = NewPopup();
    p->type_ = Popup::TYPE_SALES;
    p->text_ = text;
    p->frame_ = 0;
    p->frameEnd_ = frameEnd;
    p->material_ = material;
    popupBuffer_.Add(p);
}

void AppData::PreparePopups() {
    // Kept without a person: reuse takes one, and an idle notice holding
    // one would leave the floor's notice persons short for the notices in use.
    while (KeptPopups().size() < kKeptPopups) {
        auto p = core::New<Popup>();
        p->lvupChara = nullptr;
        KeptPopups().push_back(std::move(p));
    }
    // The fixed notices and the kept ones queued at once.
    popupBuffer_.EnsureCapacity(int32_t(POPUP_END + kKeptPopups));
}

void AppData::AddPopup(const core::Ref<Popup>& item) {
    item->y_ = 0;
    item->frame_ = 0;
    popupBuffer_.Add(item);
}

void AppData::UpdatePopupBuffer() {
    const int32_t n = popupBuffer_.Size();
    int32_t removed = 0;
    int32_t p = 0;
    while (p < popupBuffer_.Size()) {
        Popup* e = popupBuffer_.ElementAt(p);  // the queue keeps it alive
        if (e->frame_ == kUnset) {
            e->y_ = 0;
            ++p;
            continue;
        }
        if (e->frame_ == 0)
            PlaySe(kStartSound);
        const int32_t f = ++e->frame_;
        if (f >= e->frameEnd_) {
            // The entry that ended goes, which is the head for every notice
            // of 12 frames or more; a shorter later one must not take the
            // head with it.
            popupBuffer_.RemoveElementAt(p);
            if (++removed < n)
                continue;
            return;
        }
        const bool item = e->type_ == Popup::TYPE_ITEM;
        const int32_t s = item ? 6 : 4, h = item ? 35 : 22;
        int32_t y;
        if (f < 6)
            y = -s * f;
        else if (f <= e->frameEnd_ - 6)
            y = -h;
        else
            y = -s * (e->frameEnd_ - f);
        e->y_ = std::max(y, -h);
        ++p;
        if (f <= e->frameEnd_ - 12)
            return;
    }
}

void AppData::DrawPopupBuffer(Graphics* g, int32_t x, int32_t y) {
    const int32_t shown = std::min(2, popupBuffer_.Size());
    for (int32_t i = 0; i < shown; ++i) {
        Popup* e = popupBuffer_.ElementAt(i);
        DrawPopup(g, x, y + e->y_, e);
    }
}

void AppData::DrawPopup(Graphics* g, int32_t x, int32_t y, Popup* popup) {
    Font font;
    g->GetFont(font);
    const int32_t size = font.GetSize();
    const bool preset = font.IsPreset();
    const bool japanese = Language::Japanese();
    // Every way out restores the font, a failed entry's too: otherwise all
    // later drawing would take the notice's size.
    core::Finally restore{[&] {
        font.SetSize(size, preset);
        g->SetFont(font);
    }};
    try {
        if (!japanese) {
            font.SetSize(10, true);
            g->SetFont(font);
        }
        if (popup->text_.IsNull())
            return;
        g->SetColor(COLOR_TEXT_BLACK);
        DrawSetSeb(g, SceneSet::Com, RESCOM_SEB_HISHO_TALK, PlateFrame(popup->type_), float(x),
                   float(y));
        const float fx = float(x), fy = float(y);
        switch (popup->type_) {
            case Popup::TYPE_ITEM:
                g->DrawString2(popup->text_, fx + 39, fy + 18, Graphics::ANCHOR_LEFT);
                break;
            case Popup::TYPE_MONEY_GET:
                g->DrawString(core::String(u"臨時収入"), fx + 6, fy + 6, Graphics::ANCHOR_LEFT);
                g->DrawString(popup->text_, fx + 207, fy + 6, Graphics::ANCHOR_RIGHT);
                break;
            case Popup::TYPE_MEDAL_GET:
                g->DrawString(core::String(u"満足ﾒﾀﾞﾙ"), fx + 26, fy + 6, Graphics::ANCHOR_LEFT);
                g->DrawString(popup->text_, fx + 88, fy + 6, Graphics::ANCHOR_LEFT);
                break;
            case Popup::TYPE_MATERIAL_LV:
            case Popup::TYPE_SALES: {
                core::Object* material = popup->material_.get();
                switch (MaterialGenre(material)) {
                    case 1:  // deco
                        DrawSetSeb(g, SceneSet::Box, 1, 1, fx + 8, fy + 8);
                        break;
                    case 2:  // sauce
                        DrawSetSeb(g, SceneSet::Box, 1, 2, fx + 8, fy + 8);
                        break;
                    case 4:  // dish
                        DrawSetSeb(g, SceneSet::Box, 1, 0, fx + 8, fy + 8);
                        break;
                    default:
                        DrawSetSeb(g, SceneSet::Box, 0,
                                   popup->type_ == Popup::TYPE_MATERIAL_LV ? popup->drawIconId_
                                                                           : MaterialKind(material),
                                   fx + 8, fy + 8);
                        break;
                }
                g->DrawString(popup->text_, fx + 22, fy + 6, Graphics::ANCHOR_LEFT);
                break;
            }
            case Popup::TYPE_CHARA_LVUP: {
                const int32_t bandY = boot::GameView::ViewGameHeight() - 75 -
                                      (WorldState::Get().showTresureEventNow_ ? 18 : 0);
                const int32_t* c = g->GetClip();
                const float old[4] = {float(c[0]), float(c[1]), float(c[2]), float(c[3])};
                g->ClipRect(0, float(bandY), float(WorldState::Get().VIEW_W), 22);
                if (persons::Human* h = PersonOf(popup->lvupChara.get()))
                    h->Draw(g, x + 229, y + 29, 0);
                g->SetClip(old[0], old[1], old[2], old[3]);
                g->ClipRect(0, float(bandY), float(WorldState::Get().VIEW_W), 22);
                g->SetColor(0xFF000000);
                g->DrawString(popup->charaName_, fx + 43, fy + 6, Graphics::ANCHOR_CENTER);
                const core::String label = Language::TranslateText(core::String(u"所持金"));
                if (popup->moneyLine_.IsNull() || popup->moneyShown_ != popup->lvupMoney_ ||
                    !(label == popup->moneyLabel_)) {
                    popup->moneyShown_ = popup->lvupMoney_;
                    popup->moneyLabel_ = label;
                    // The colour in small letters, as the translation writes
                    // it: the line is then its own translation.
                    popup->moneyLine_ = Lines().Line(label.view(), popup->lvupMoney_);
                }
                g->DrawString(popup->moneyLine_, fx + 214, fy + 6, Graphics::ANCHOR_RIGHT);
                DrawSetSeb(g, SceneSet::Com, RESCOM_SEB_LEVEL_UP, kRunningFrame, fx + 79, fy + 6);
                break;
            }
            default:
                if (japanese)
                    g->DrawString(popup->text_, fx + 6, fy + 6, Graphics::ANCHOR_LEFT);
                else
                    tovel::vanta::ui::TextLayout::Draw(*g, popup->text_, fx + 6, fy + 5, 210, 12,
                                                       g->GetColor(), 1, 33);
                break;
        }
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(&e);
    }
}

}  // namespace game::state
