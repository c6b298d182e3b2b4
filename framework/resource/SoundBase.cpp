/*
 * Keeps the list of sounds and plays them through ports lent by SoundPlayer. Play obtains a port
 * by priority, binds the sound to it and sets up the port's audio source; Stop undoes this. Work
 * on sources and clips goes through RunOnUi, whose lambdas capture locals by reference and so must
 * have finished when it returns. One mutex from Lock() is shared by all sounds and guards the
 * list, the names and the clips.
 */
#include "framework/resource/SoundBase.h"

#include <algorithm>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/resource/SoundOnUi.h"
#include "framework/resource/SoundPlayer.h"
#include "host/api/Host.h"

namespace tovel::vanta::util {

using core::Ref;
using core::String;
using tovel::common::cfg::Config;

namespace {

// Built on first use. Callers hold Lock() while they touch the list.
std::vector<Ref<SoundBase>>& SoundList() {
    static std::vector<Ref<SoundBase>> list;
    return list;
}

void LogFailure(const char16_t* where, const std::exception& e) {
    if (Config::PRINT)
        Log::Println(String(std::u16string_view(where)) + String::FromUtf8(e.what()));
}

}  // namespace

// Recursive because PlayOnUi calls Stop while holding it, and Stop locks again.
std::recursive_mutex& SoundBase::Lock() {
    static std::recursive_mutex mu;
    return mu;
}

SoundBase::SoundBase(std::shared_ptr<host::AudioClip> data, int32_t type, int32_t loop)
    : data_(std::move(data)), type_(type), loop_(loop) {
    std::lock_guard lock(Lock());
    // The list's reference keeps the sound alive after its users let go, until Dispose takes it
    // out.
    SoundList().push_back(Ref<SoundBase>(this));
}

String SoundBase::ToString() const {
    return String(u"[") + GetName() + u"] " + Object::ToString();
}

void SoundBase::SetName(const String& name) {
    std::lock_guard lock(Lock());
    name_ = name;
}

String SoundBase::GetName() const {
    std::lock_guard lock(Lock());
    return name_;
}

void SoundBase::SetLoop(int32_t loop) {
    loop_.store(loop);
    RunOnUi([&] {
        if (auto source = SoundPlayer::GetInstance()->GetAudioSource(this))
            source->SetLoop(loop == -1);
    });
}

void SoundBase::SetPitch(float pitch) {
    // Stored first, so a sound that has no source yet keeps the pitch and PlayOnUi applies it at
    // the next start.
    pitch_.store(pitch);
    RunOnUi([&] {
        if (auto source = SoundPlayer::GetInstance()->GetAudioSource(this))
            source->SetPitch(pitch);
    });
}

std::shared_ptr<host::AudioClip> SoundBase::GetData() const {
    std::lock_guard lock(Lock());
    return data_;
}

void SoundBase::Dispose() {
    std::shared_ptr<host::AudioClip> clip;
    {
        // The clip is moved out under the lock but released after it, so this thread does not hold
        // the lock while the UI thread works. A second call finds no clip and returns.
        std::lock_guard lock(Lock());
        if (!data_)
            return;
        clip = std::move(data_);
        data_.reset();
        type_.store(0);
    }
    // The last reference goes on the UI thread, where the engine unloads it.
    RunOnUi([&] { clip.reset(); });
    // Declared before the guard, so it is released after the mutex, and the object outlives its
    // own removal from the list.
    Ref<SoundBase> self(this);  // the list may hold the last reference
    std::lock_guard lock(Lock());
    auto& list = SoundList();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Ref<SoundBase>& s) { return s.get() == this; }),
               list.end());
}

void SoundBase::ForgetSoundsForTest() {
    // The references are swapped out and dropped after the lock is released, so no sound is
    // destroyed under it.
    std::vector<Ref<SoundBase>> sounds;
    {
        std::lock_guard lock(Lock());
        sounds.swap(SoundList());
    }
}

std::vector<Ref<SoundBase>> SoundBase::GetSoundList() {
    std::lock_guard lock(Lock());
    // Returns a copy, which callers can walk without the lock while sounds come and go.
    return SoundList();
}

Ref<SoundOGG> SoundOGG::Load(const String& file) {
    String name = Config::ConvertExtension(file);
    // Clips are loaded by name without extension: a converted name "bgm/title.ogg" becomes
    // "bgm/title", and a name without a dot is used whole.
    const int32_t dot = name.LastIndexOf(u'.');
    if (dot >= 0)
        name = name.Substring(0, dot);
    std::shared_ptr<host::AudioClip> clip;
    RunOnUi([&] { clip = core::HostContext::Require().GetAudio().LoadClip(name.ToUtf8()); });
    return core::New<SoundOGG>(std::move(clip), SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE);
}

Ref<SoundOGG> SoundOGG::Load(const Ref<java::io::InputStream>&) {
    throw core::Exception(String(u"load:ストリームからのロードは対応していません。"));
}

Ref<SoundOGG> SoundOGG::Load(const core::ByteArray&) {
    throw core::Exception(String(u"load:バイナリからのロードは対応していません。"));
}

void SoundOGG::Play(int32_t volume, bool mute) {
    RunOnUi([&] { PlayOnUi(volume, mute); });
}

void SoundOGG::PlayOnUi(int32_t volume, bool mute) {
    const Ref<SoundPlayer> player = SoundPlayer::GetInstance();
    try {
        std::lock_guard lock(Lock());
        if (auto source = player->GetAudioSource(this); source && source->IsPlaying()) {
            // Already sounding: restart in place with the new volume.
            ApplyVolume(*source, volume, mute);
            source->SetTime(0);
            return;
        }
        // Gives up a port left from an earlier start, so the sound does not end up on two.
        Stop();
        const int32_t type = GetSoundType();
        if (type == SoundPlayer::TYPE_SE && mute)
            return;  // muted music still starts, silent, so unmuting is heard
        const int32_t loop = GetLoop();
        // Set before GetPort, which is asked with it: looping sounds rank highest, then music,
        // then one-shot effects.
        SetPriority(loop != 0                       ? MAX_PRIORITY
                    : type == SoundPlayer::TYPE_BGM ? NORM_PRIORITY
                                                    : MIN_PRIORITY);
        const int32_t port = player->GetPort(GetPriority());
        // Without a port the sound is skipped silently.
        if (port < 0)
            return;
        // Clears the port's previous holder first. Once SetPort has bound this sound,
        // GetAudioSource finds the source to set up.
        player->RemovePort(port);
        player->SetPort(port, Ref<SoundBase>(this));
        auto source = player->GetAudioSource(this);
        ApplyVolume(*source, volume, mute);
        source->SetLoop(loop != 0);
        if (loop != 0)
            player->AddPlayingList(Ref<SoundBase>(this));
        source->SetPitch(GetPitch());
        source->Play();
    } catch (const std::exception& e) {
        LogFailure(u"SoundOGG.Play: ", e);
        // Frees a port that was bound before the failure.
        Stop();
    }
}

// Maps 0 to 255 onto 0.0 to 1.0, so 51 gives 0.2. In the editor the volume is first cut to a tenth
// in integers: 200 becomes 20, and values below 10 become silent.
void SoundOGG::ApplyVolume(host::AudioSource& source, int32_t volume, bool mute) {
    if (Config::VANTA_EDITOR)
        volume = volume * 10 / 100;
    source.SetVolume(mute ? 0.0f : float(volume) / 255.0f);
}

void SoundOGG::SetVolume(int32_t volume, bool mute) {
    RunOnUi([&] {
        try {
            std::lock_guard lock(Lock());
            if (auto source = SoundPlayer::GetInstance()->GetAudioSource(this))
                ApplyVolume(*source, volume, mute);
        } catch (const std::exception& e) {
            LogFailure(u"SoundOGG.SetVolume: ", e);
            Stop();
        }
    });
}

void SoundOGG::Stop() {
    RunOnUi([&] {
        try {
            const Ref<SoundPlayer> player = SoundPlayer::GetInstance();
            std::lock_guard lock(Lock());
            // Stopped before RemovePort, while the sound's port still leads to its source.
            if (auto source = player->GetAudioSource(this))
                source->Stop();
            player->RemovePort(this);
            if (GetLoop() != 0)
                player->RemovePlayingList(this);
        } catch (const std::exception& e) {
            LogFailure(u"SoundOGG.Stop: ", e);
        }
    });
}

void SoundOGG::Dispose() {
    // The source stops before the base class releases the clip it plays.
    Stop();
    SoundBase::Dispose();
}

int32_t SoundOGG::GetState() {
    // Asked for the music every frame: one lock, and neither the clip nor the
    // source copied.
    int32_t state = NO_DATA;
    RunOnUi([&] {
        std::lock_guard lock(Lock());
        // PAUSED stands for any sound that has a clip but is not sounding, including one that was
        // never started.
        if (HasClipLocked())
            state = SoundPlayer::GetInstance()->SourcePlayingLocked(this) ? PLAYING : PAUSED;
    });
    return state;
}

}  // namespace tovel::vanta::util
