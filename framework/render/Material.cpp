/*
 * Finds or makes the material for a drawing state and a picture, and retires those no longer used.
 * The manager keeps one list of entries per image, with a list under null for drawing without one;
 * an entry is matched either by a packed state or by a key text. Lookups reset a material's
 * NotAccessFrame, and RemoveInvalidMaterials counts it up and drops the stale ones. The remembered
 * list and clear materials are raw pointers, valid only while serial_ is unchanged, so whatever
 * takes an entry out must raise it. Host state is filled in lazily, on the first GetMaterial of a
 * Material.
 */
#include "framework/render/Material.h"

#include <cstdio>
#include <string>

#include "framework/core/JNumber.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"

namespace tovel::vanta::graphics {

using core::Ref;
using core::String;

namespace {

// The buffer of KeyAndImageHash, one a thread, made with room for a long
// state and picture name: the first material a frame makes does not grow it.
std::u16string& KeyBuffer() {
    thread_local std::u16string units = [] {
        std::u16string b;
        b.reserve(256);
        return b;
    }();
    return units;
}

// The hash of the key followed by the image's text (Image::ToString), made in
// a kept buffer rather than by two new texts for every material.
int32_t KeyAndImageHash(const String& key, const ui::Image* image) {
    if (!image)
        return key.GetHashCode();
    std::u16string& units = KeyBuffer();
    const String& name = image->GetName();
    units.assign(key.view());
    units.append(u"[");
    units.append(name.IsNull() ? std::u16string_view(u"null") : name.view());
    units.append(u"] tovel.vanta.ui.Image");
    // For key "k" and an image named "a.png" the hashed text is "k[a.png] tovel.vanta.ui.Image".
    // The hash is taken at once, because the next call on this thread overwrites the buffer.
    return String::Static(units.data(), int32_t(units.size())).GetHashCode();
}

}  // namespace

// The shader must not be null. Its name serves as the key until SetKey gives a fuller one.
Material::Material(Ref<Shader> shader, Ref<ui::Image> image)
    : shader_(std::move(shader)), image_(std::move(image)) {
    key_ = shader_->Name();
    hashCode_ = KeyAndImageHash(key_, image_.get());
    renderQueue_ = shader_->RenderQueue();
}

// Brings a used or blank material to the state the constructor would give it. A field added to the
// class has to be reset here too, or it leaks from the pooled material into its next use.
void Material::Remake(Ref<Shader> shader, Ref<ui::Image> image) {
    shader_ = std::move(shader);
    image_ = std::move(image);
    material_ = host::Material{};
    hasMaterial_ = false;
    key_ = shader_->Name();
    hashCode_ = KeyAndImageHash(key_, image_.get());
    renderQueueOffset_ = 0;
    renderQueue_ = shader_->RenderQueue();
    isDisposed_ = false;
    properties_.clear();
    NotAccessFrame = 0;
    UntiColor = false;
}

// Shares the shader and the property values with m but takes its own image, so the hash is made
// anew. The queue offset is not taken over; the caller sets it afterwards.
Material::Material(const Material& m, Ref<ui::Image> image)
    : core::Object(),
      shader_(m.shader_),
      image_(std::move(image)),
      material_(m.material_),
      hasMaterial_(m.hasMaterial_),
      key_(m.key_),
      properties_(m.properties_) {
    hashCode_ = KeyAndImageHash(key_, image_.get());
    renderQueue_ = shader_->RenderQueue();
    UntiColor = m.UntiColor;
    // The copied host material still names the texture of m's image.
    if (hasMaterial_)
        material_.mainTexture = image_ ? image_->GetImage() : nullptr;
}

// Counts from the shader's own queue, so a second call replaces the first offset instead of adding
// to it.
void Material::SetRenderQueueOffset(int32_t offset) {
    renderQueueOffset_ = offset;
    renderQueue_ = shader_->RenderQueue() + offset;
}

const host::Material& Material::GetMaterial() {
    if (!hasMaterial_) {
        material_.state = shader_->State();
        hasMaterial_ = true;
    }
    // Asked for on every call, not just the first, so a texture the image has since replaced is
    // picked up.
    if (image_)
        material_.mainTexture = image_->GetImage();
    // Using a disposed material brings it back to life.
    isDisposed_ = false;
    return material_;
}

const host::Material& Material::SetPass(int32_t) {
    return GetMaterial();
}

void Material::SetBlendColor(const host::Color& color, float alpha) {
    GetMaterial();
    material_.blendColor = color;
    material_.blendAlpha = alpha;
}

// Each name is stored once, a later value replacing the earlier one. Only a JFloat under
// "_BlendAlpha" also reaches the host material; it is read before value is moved into the list.
void Material::SetProperty(const String& name, Ref<core::Object> value) {
    GetMaterial();
    if (name == String(u"_BlendAlpha")) {
        if (auto* f = dynamic_cast<java::lang::JFloat*>(value.get()))
            material_.blendAlpha = f->FloatValue();
    }
    for (auto& p : properties_)
        if (p.first == name) {
            p.second = std::move(value);
            return;
        }
    properties_.emplace_back(name, std::move(value));
}

// Null means the name was never set, while a stored null value gives a pointer to an empty Ref.
// The pointer leads into the vector, so adding another property may invalidate it.
const Ref<core::Object>* Material::GetProperty(const String& name) const {
    for (const auto& p : properties_)
        if (p.first == name)
            return &p.second;
    return nullptr;
}

// Drops the host state but keeps shader, image, key and properties, so GetMaterial can fill the
// state in again.
void Material::Dispose() {
    hasMaterial_ = false;
    material_ = host::Material{};
    isDisposed_ = true;
    ui::Image::NoteDisposal();
}

// Cache.

MaterialManager& MaterialManager::GetInstance() {
    static MaterialManager instance;
    return instance;
}

MaterialManager::MaterialManager() {
    KeyBuffer();  // made with the manager, on the thread that draws
    // The room is made in a map of its own, under stand-in keys (addresses
    // never read), and taken out as spare nodes.
    struct alignas(ui::Image) StandIn {
        char unused;
    };
    // Each element has its own address, which gives kSpareImages distinct keys, aligned as an
    // Image pointer must be.
    static const StandIn keys[kSpareImages] = {};
    Map made;
    made.reserve(kSpareImages);
    for (const StandIn& k : keys)
        made[reinterpret_cast<const ui::Image*>(&k)].entries.reserve(kStatesPerImage);
    // Room for all the nodes comes first, so handing them over does not regrow the list.
    spare_.reserve(kSpareImages);
    while (!made.empty())
        Spare(made.extract(made.begin()));
    materials_.reserve(kSpareImages);
    keyTexts_.reserve(64);
}

// Keeps a map node for a later image. Clearing the entries releases their materials but leaves the
// vector's capacity, which is the point of keeping it; a node beyond kSpareImages is simply freed.
void MaterialManager::Spare(Map::node_type node) {
    if (spare_.size() >= kSpareImages)
        return;
    // Without this the spare node would keep the old picture alive.
    node.mapped().image = nullptr;
    node.mapped().entries.clear();
    spare_.push_back(std::move(node));
}

// Tops the pool up to kReadyMaterials and returns at once when it is full, so it can be called
// repeatedly. Make draws the pool down.
void MaterialManager::PrepareMaterials() {
    if (ready_.size() >= kReadyMaterials)
        return;
    // Blank ones of any shader: Remake gives each the one it is wanted for.
    const Ref<Shader> any = ShaderBuilder::ToShader(0);
    ready_.reserve(kReadyMaterials);
    while (ready_.size() < kReadyMaterials)
        ready_.push_back(core::New<Material>(any, Ref<ui::Image>()));
}

// Takes a blank from the pool if there is one and allocates only when it has run out.
Ref<Material> MaterialManager::Make(Ref<Shader> shader, ui::Image* image) {
    if (ready_.empty())
        return core::New<Material>(std::move(shader), Ref<ui::Image>(image));
    Ref<Material> m = std::move(ready_.back());
    ready_.pop_back();
    m->Remake(std::move(shader), Ref<ui::Image>(image));
    return m;
}

// Gives the list for an image, making it if needed; null is a valid key. The reference stays good
// while other images are added, since map nodes do not move, but not once this list is removed.
MaterialManager::ImageMaterials& MaterialManager::MapOf(ui::Image* image) {
    // A list leaves the map only with a new serial, and the map holds its
    // image, so the address names the same picture while the serial stands.
    if (lastMap_ && image == lastImage_ && serial_ == lastSerial_)
        return *lastMap_;
    ImageMaterials* found;
    if (auto it = materials_.find(image); it != materials_.end()) {
        found = &it->second;
    } else if (!spare_.empty()) {
        Map::node_type node = std::move(spare_.back());
        spare_.pop_back();
        // A key can be changed only while its node is outside a map, so this precedes the insert.
        node.key() = image;
        node.mapped().image = Ref<ui::Image>(image);
        found = &materials_.insert(std::move(node)).position->second;
    } else {
        found = &materials_[image];
        found->image = Ref<ui::Image>(image);
    }
    lastImage_ = image;
    lastMap_ = found;
    lastSerial_ = serial_;
    return *found;
}

// A name "N" with blend 0x80FF0000 and queue 5 gives "N:80FF0000,q+5". With neither blend nor
// queue offset it is the bare name.
String MaterialManager::KeyText(const String& name, const PackedKey& k) {
    if (!k.hasBlend && k.queue == 0)
        return name;
    core::StringBuilder sb;
    sb.Append(name);
    if (k.hasBlend) {
        char hex[12];
        // A colon, eight digits and the terminator take 10 of the 12 chars.
        std::snprintf(hex, sizeof hex, ":%08X", unsigned(k.blend));
        sb.Append(String::FromUtf8(hex));
    }
    if (k.queue != 0) {
        sb.Append(u",q");
        if (k.queue >= 1)
            sb.Append(u'+');
        sb.Append(k.queue);
    }
    return sb.ToString();
}

// Builds the text only the first time a packed key is met. It is returned by value, so later
// growth of the list does not touch it.
String MaterialManager::KeyTextOf(const PackedKey& k) {
    for (const auto& [key, text] : keyTexts_)
        if (key == k)
            return text;
    keyTexts_.emplace_back(k, KeyText(ShaderBuilder::GetName(k.flags), k));
    return keyTexts_.back().second;
}

Material* MaterialManager::FindClear(const PackedKey& k) {
    // While the serial stands no entry has left, and a new one never repeats
    // a key: the list's first match is still the one remembered.
    if (clearsSerial_ != serial_) {
        // These pointers own nothing and may name removed materials, so they are forgotten before
        // any is compared.
        for (ClearMemo& c : clears_)
            c.material = nullptr;
        clearsSerial_ = serial_;
    }
    for (const ClearMemo& c : clears_)
        if (c.material && c.key == k) {
            c.material->NotAccessFrame = 0;
            return c.material;
        }
    for (Entry& e : MapOf(nullptr).entries)
        if (e.packed && e.pk == k) {
            e.material->NotAccessFrame = 0;
            clears_[nextClear_] = {k, e.material.get()};
            // The memo is a ring: once full, the oldest entry gives way.
            nextClear_ = (nextClear_ + 1) % kClears;
            return e.material.get();
        }
    return nullptr;
}

Material* MaterialManager::GetMaterial(const ui::Graphics& g, ui::Image* image, const float* colors,
                                       int32_t colorCount, float alpha, bool clipRegion,
                                       int32_t opaTransOrder, bool clearDepth, bool clearColor,
                                       bool clearStencil) {
    const bool clip = clipRegion || g.setFigureClip_;
    PackedKey k;
    // Reads the builder's name id, so it must run after the builder has been set up, in either
    // branch below.
    auto key = [&] {
        k.flags = builder_.GetNameId();
        k.hasBlend = !clip && g.blendMode_ == ui::Graphics::BLEND_COLOR;
        // Zero when unused, so that states differing only in an idle blend colour share one
        // material.
        k.blend = k.hasBlend ? uint32_t(g.blendRgba_) : 0;
        k.queue = g.GetRenderQueue();
    };
    if (!image && (clearDepth || clearColor || clearStencil)) {
        // A clear's shader is named by its clear bits alone, and it has no
        // texture to be untinted.
        builder_.clearDepth = clearDepth;
        builder_.clearColor = clearColor;
        builder_.clearStencil = clearStencil;
        builder_.untiColor = false;
        key();
        if (Material* m = FindClear(k))
            return m;
    } else {
        builder_.Init(g, image, colors, colorCount, alpha, clip, opaTransOrder, clearDepth,
                      clearColor, clearStencil);
        key();
    }

    ImageMaterials& map = MapOf(image);
    for (Entry& e : map.entries)
        if (e.packed && e.pk == k) {
            e.material->NotAccessFrame = 0;
            return e.material.get();
        }

    // A miss: the new material gets its key, queue offset and blend colour before it is listed.
    // The list holds the reference, so the returned pointer survives growth of the vector but not
    // the entry's removal.
    Ref<Material> m = Make(ShaderManager::GetInstance().ForFlags(k.flags), image);
    m->SetKey(KeyTextOf(k));
    m->UntiColor = builder_.untiColor;
    m->SetRenderQueueOffset(k.queue);
    // The colour's alpha travels separately as the blend alpha, and the colour itself gets 1.
    if (k.hasBlend)
        m->SetBlendColor({g.blendColor_.r, g.blendColor_.g, g.blendColor_.b, 1}, g.blendColor_.a);
    map.entries.push_back({true, k, String(), m});
    m->NotAccessFrame = 0;
    return m.get();
}

// Reduces the vertex colours, four floats each with alpha last, to one alpha. The first
// translucent one wins; otherwise a nearly zero one does, and opaque ones are passed over. Alphas
// 1, 0, 0.5 give 0.5, while 1, 0, 1 give 0. With n of 0 the result is 1 and colors is not read.
float MaterialManager::AlphaFromColors(const float* colors, int32_t n) {
    float alpha = 1;
    for (int32_t i = 0; i < n; ++i) {
        const float a = colors[4 * i + 3];
        if (a < 0.01f)
            alpha = a;
        else if (a < 0.99f)
            return a;
    }
    return alpha;
}

Material* MaterialManager::GetMaterial(const ui::Graphics& g, ui::Image* image, const float* colors,
                                       int32_t colorCount, bool clipRegion) {
    return GetMaterial(g, image, colors, colorCount, AlphaFromColors(colors, colorCount),
                       clipRegion, -1, false, false, false);
}

Material* MaterialManager::GetMaterial(
    const Ref<Shader>& shader, ui::Image* image,
    const std::vector<std::pair<String, Ref<core::Object>>>& args) {
    ImageMaterials& map = MapOf(image);
    // The arguments enter the key in the order given, so the same pairs in another order make a
    // second material. A null value shows in the key as "null" but sets no property.
    core::StringBuilder sb;
    sb.Append(shader->Name());
    for (const auto& [name, value] : args) {
        sb.Append(u':').Append(name);
        sb.Append(u':').Append(value ? value->ToString() : String(u"null"));
    }
    const String key = sb.ToString();
    // The packed flag keeps the two kinds of entry apart: a packed one has no text here to
    // compare.
    for (Entry& e : map.entries)
        if (!e.packed && e.key == key) {
            e.material->NotAccessFrame = 0;
            return e.material.get();
        }
    ShaderManager& shaders = ShaderManager::GetInstance();
    if (!shaders.Find(shader->Name()))
        shaders.Regist(shader);
    auto m = core::New<Material>(shader, Ref<ui::Image>(image));
    m->SetKey(key);
    for (const auto& [name, value] : args)
        if (value)
            m->SetProperty(name, value);
    map.entries.push_back({false, {}, key, m});
    return m.get();
}

// Finds or makes the counterpart of a material for another image, matched by key text among the
// unpacked entries only.
Material* MaterialManager::GetMaterial(const Material& material, ui::Image* image) {
    ImageMaterials& map = MapOf(image);
    for (Entry& e : map.entries)
        if (!e.packed && e.key == material.Key()) {
            e.material->NotAccessFrame = 0;
            return e.material.get();
        }
    auto m = core::New<Material>(material, Ref<ui::Image>(image));
    // The copying constructor leaves the offset out, so it is carried over here.
    m->SetRenderQueueOffset(material.RenderQueueOffset());
    map.entries.push_back({false, {}, material.Key(), m});
    return m.get();
}

// Each call ages the entries by one. An ordinary material goes on the 51st call without a lookup,
// an UntiColor one on the 500th.
void MaterialManager::RemoveInvalidMaterials() {
    for (auto it = materials_.begin(); it != materials_.end();) {
        ImageMaterials& map = it->second;
        if (map.image && map.image->IsDisposed()) {
            for (Entry& e : map.entries)
                e.material->Dispose();
            // The erase gives the next position, so the loop continues without advancing. The list
            // under null has no image and never leaves this way.
            it = materials_.erase(it);
            ++serial_;
            continue;
        }
        for (size_t i = 0; i < map.entries.size(); ++i) {
            Material& m = *map.entries[i].material;
            ++m.NotAccessFrame;
            if (m.NotAccessFrame > 50 && (!m.UntiColor || m.NotAccessFrame > 499)) {
                m.Dispose();
                map.entries.erase(map.entries.begin() + ptrdiff_t(i));
                ++serial_;
                // At most one entry per image goes in a call, and those behind it are not aged
                // this time. An emptied list stays, still holding its image.
                break;
            }
        }
        ++it;
    }
}

// Disposal comes first, because Spare empties the lists and with them the references to the
// materials.
void MaterialManager::Clear() {
    for (auto& [image, map] : materials_)
        for (Entry& e : map.entries)
            e.material->Dispose();
    // The lists' room serves the images drawn after.
    while (!materials_.empty())
        Spare(materials_.extract(materials_.begin()));
    // The remembered list may now be a spare node awaiting another image, so the memos must lapse.
    ++serial_;
}

// Counts listed entries, those without an image included; blanks waiting in the pool are not
// counted.
int32_t MaterialManager::MaterialCount() const {
    int32_t n = 0;
    for (const auto& [image, map] : materials_)
        n += int32_t(map.entries.size());
    return n;
}

}  // namespace tovel::vanta::graphics
