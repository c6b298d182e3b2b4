/*
 * Turns play, stop, volume and mute requests into calls on the sounds themselves, and keeps the
 * books behind them: the list of looping sounds, the ports with their sources, and the state of
 * the jingle. A request copies what it needs under Lock(), lets go, and then calls the sound,
 * because such calls wait for the UI thread, whose tasks take the same lock. InstanceMutex is
 * separate and guards the reference to the singleton. A jingle goes from Play to End to None, and
 * UpdateJingle has to be called repeatedly for it to get there.
 */
#include "framework/resource/SoundPlayer.h"

#include <algorithm>

#include "framework/app/AppHooks.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "framework/resource/SoundOnUi.h"
#include "host/api/Host.h"

namespace tovel::vanta::util {

using core::Ref;

bool SoundPlayer::viaUpdateOtherAudioPlay_ = false;

namespace {

std::mutex& InstanceMutex() {
    static std::mutex mu;
    return mu;
}
Ref<SoundPlayer>& Instance() {
    static Ref<SoundPlayer> instance;
    return instance;
}

// Accepts 0 and 1, the indexes of the per-type arrays; it has to run before volume_, mute_ or
// masterVolume_ is indexed by a caller's value.
void CheckType(int32_t type) {
    if (type < 0 || type >= SoundPlayer::TYPE_MAX)
        throw core::IndexOutOfRangeException();
}

// The looping sounds a volume change reaches, gathered under the lock and
// told outside it; kept per thread, so a change in a frame allocates nothing.
std::vector<Ref<SoundBase>>& Reach() {
    // SetVolume and SetMute share this vector on a thread, so a sound's own SetVolume must not
    // call back into either while they walk it.
    thread_local std::vector<Ref<SoundBase>> reach;
    reach.clear();
    return reach;
}

}  // namespace

Ref<SoundPlayer> SoundPlayer::GetInstance() {
    {
        std::lock_guard lock(InstanceMutex());
        if (Instance())
            return Instance();
    }
    // Made outside the lock: making it waits for the UI thread, which may
    // itself be asking for the player.
    auto made = core::New<SoundPlayer>();
    // Two threads may both have made a player by now. The first to get here stores its own, and
    // the other's is dropped after the lock is released, since made was declared before it.
    std::lock_guard lock(InstanceMutex());
    if (!Instance())
        Instance() = made;
    return Instance();
}

void SoundPlayer::Init(bool) {
    Dispose();
    // Made before the mutex is taken, for the same reason as in GetInstance.
    auto made = core::New<SoundPlayer>();
    std::lock_guard lock(InstanceMutex());
    Instance() = made;
}

void SoundPlayer::Dispose() {
    Ref<SoundPlayer> player;
    {
        std::lock_guard lock(InstanceMutex());
        player = Instance();
    }
    if (!player)
        return;
    // Runs without the mutex, as stopping a sound can wait for the UI thread. Another thread may
    // replace the singleton meanwhile, so the reference is cleared below only if it still names
    // the player stopped here.
    player->StopAll();
    std::lock_guard lock(InstanceMutex());
    if (Instance() == player)
        Instance() = nullptr;
}

void SoundPlayer::ResetForTest() {
    // Declared outside the block so that the last reference, and with it the player, goes after
    // the mutex has been released.
    Ref<SoundPlayer> player;
    {
        std::lock_guard lock(InstanceMutex());
        player = std::move(Instance());
        Instance() = nullptr;
    }
    SoundBase::ForgetSoundsForTest();
}

SoundPlayer::SoundPlayer() {
    Init();
}

void SoundPlayer::Init() {
    // The host object "SoundPlayer" carries the sources; ours are made on
    // the host's audio device directly.
    std::vector<Ref<Port>> ports;
    // The sources are made before Lock() is taken, because the lock must not be held while waiting
    // for the UI thread.
    RunOnUi([&] {
        for (int i = 0; i < 4; ++i) {
            auto port = core::New<Port>();
            port->component = NewSource();
            ports.push_back(port);
        }
    });
    // Declared before the lock guard, so the replaced ports are destroyed after the lock is
    // released.
    std::vector<Ref<Port>> old;
    std::lock_guard lock(Lock());
    playingList_.clear();
    for (int32_t t = 0; t < TYPE_MAX; ++t) {
        volume_[t] = 127;
        mute_[t] = false;
        masterVolume_[t] = 1;
    }
    old.swap(port_);
    port_ = std::move(ports);
    isSilentMode_ = false;
}

SoundPlayer::~SoundPlayer() = default;

std::shared_ptr<host::AudioSource> SoundPlayer::NewSource() {
    return core::HostContext::Require().GetAudio().CreateSource();
}

void SoundPlayer::Play(const Ref<SoundBase>& s) {
    if (!s)
        throw core::NullReferenceException();
    int32_t volume;
    bool mute;
    {
        std::lock_guard lock(Lock());
        if (isSilentMode_)
            return;
        const int32_t type = s->GetSoundType();
        CheckType(type);
        // The master value is 0 or 1, so a volume of 100 gives 100 with the type switched on and 0
        // with it switched off, while volume_ keeps the 100.
        volume = volume_[type] * masterVolume_[type];
        mute = mute_[type];
    }
    s->Play(volume, mute);
}

void SoundPlayer::Stop(const Ref<SoundBase>& s) {
    if (!s)
        throw core::NullReferenceException();
    s->Stop();
}

void SoundPlayer::StopAll() {
    // Works on a copy, since a sound's Stop may change the playing list while the loop runs.
    std::vector<Ref<SoundBase>> playing = GetPlayingList();
    for (const Ref<SoundBase>& s : playing)
        s->Stop();
    std::lock_guard lock(Lock());
    playingList_.clear();
}

void SoundPlayer::SetVolume(int32_t type, int32_t volume) {
    CheckType(type);
    std::vector<Ref<SoundBase>>& reach = Reach();
    int32_t v;
    bool m;
    {
        std::lock_guard lock(Lock());
        // A music volume set by the game wins over the one a jingle saved.
        if (type == TYPE_BGM && !playJingleNow_.load() && !viaUpdateOtherAudioPlay_)
            jingleBgmVolume_ = -1;
        volume_[type] = volume;
        v = volume_[type] * masterVolume_[type];
        m = mute_[type];
        for (const Ref<SoundBase>& s : playingList_)
            if (s->GetSoundType() == type)
                reach.push_back(s);
    }
    for (const Ref<SoundBase>& s : reach)
        s->SetVolume(v, m);
    // Drops the references now; the vector outlives the call and would otherwise keep stopped
    // sounds alive until the thread's next change.
    reach.clear();
}

int32_t SoundPlayer::GetVolume(int32_t type) const {
    CheckType(type);
    std::lock_guard lock(Lock());
    return volume_[type];
}

void SoundPlayer::SetMute(int32_t type, bool mute) {
    CheckType(type);
    std::vector<Ref<SoundBase>>& reach = Reach();
    int32_t v;
    {
        std::lock_guard lock(Lock());
        mute_[type] = mute;
        v = volume_[type] * masterVolume_[type];
        for (const Ref<SoundBase>& s : playingList_)
            if (s->GetSoundType() == type)
                reach.push_back(s);
    }
    for (const Ref<SoundBase>& s : reach)
        s->SetVolume(v, mute);
    reach.clear();
}

bool SoundPlayer::IsMute(int32_t type) const {
    CheckType(type);
    std::lock_guard lock(Lock());
    return mute_[type];
}

// Sets the stored values again, so that the listed looping sounds are told their volume and mute
// flag once more.
void SoundPlayer::ReflectVolumeAndMute() {
    SetVolume(0, GetVolume(0));
    SetMute(0, IsMute(0));
    SetVolume(1, GetVolume(1));
    SetMute(1, IsMute(1));
}

void SoundPlayer::SetMasterVolume(int32_t type, int32_t vol) {
    {
        std::lock_guard lock(Lock());
        masterVolume_[((type % 2) + 2) % 2] = vol > 0 ? 1 : 0;
    }
    // Writes the unchanged volume back, which makes SetVolume multiply it by the new master value
    // and tell the looping sounds.
    SetVolume(type, GetVolume(type));
}

int32_t SoundPlayer::GetMasterVolume(int32_t type) const {
    CheckType(type);
    std::lock_guard lock(Lock());
    return masterVolume_[type];
}

std::vector<Ref<SoundBase>> SoundPlayer::GetPlayingList() const {
    std::lock_guard lock(Lock());
    return playingList_;
}

std::shared_ptr<host::AudioSource> SoundPlayer::GetAudioSource(const SoundBase* sound) const {
    std::lock_guard lock(Lock());
    for (const Ref<Port>& p : port_)
        if (p->sound.get() == sound && sound)
            return p->component;
    return nullptr;
}

bool SoundPlayer::SourcePlayingLocked(const SoundBase* sound) const {
    for (const Ref<Port>& p : port_)
        if (p->sound.get() == sound)
            return p->component && p->component->IsPlaying();
    return false;
}

// Picks a port without claiming it: a displaced sound stays in its port until SetPort replaces it.
// With port priorities 1, 0, 2, 0 and a request of priority 1, the result is port 1, the first of
// priority 0. With priority 2 in all ports the same request gets -1.
int32_t SoundPlayer::GetPort(int32_t priority) {
    int32_t found = -1;
    RunOnUi([&] {
        // Taken inside the task, on the UI thread, so the waiting caller does not hold it.
        std::lock_guard lock(Lock());
        for (size_t i = 0; i < port_.size(); ++i)
            if (port_[i]->sound && !port_[i]->component->IsPlaying())
                RemovePortLocked(i);
        // Once this loop finds nothing, every port holds a sound, which lets the search below read
        // its priority without a null test.
        for (size_t i = 0; i < port_.size(); ++i)
            if (!port_[i]->sound) {
                found = int32_t(i);
                return;
            }
        // Displace the lowest priority first, the first port of it.
        for (int32_t j = 0; j <= priority; ++j)
            for (size_t i = 0; i < port_.size(); ++i)
                if (port_[i]->sound->GetPriority() == j) {
                    found = int32_t(i);
                    return;
                }
    });
    return found;
}

void SoundPlayer::SetPort(int32_t port, const Ref<SoundBase>& sound) {
    RunOnUi([&] {
        std::lock_guard lock(Lock());
        if (port < 0 || size_t(port) >= port_.size())
            throw core::IndexOutOfRangeException();
        if (port_[size_t(port)]->sound)
            RemovePortLocked(size_t(port));
        // The old clip was taken off above, so a null sound leaves the port free and its source
        // without a clip.
        port_[size_t(port)]->component->SetClip(sound ? sound->GetData() : nullptr);
        port_[size_t(port)]->sound = sound;
    });
}

void SoundPlayer::RemovePortLocked(size_t port) {
    port_[port]->component->SetClip(nullptr);
    port_[port]->sound = nullptr;
}

void SoundPlayer::RemovePort(int32_t port) {
    RunOnUi([&] {
        std::lock_guard lock(Lock());
        if (port < 0 || size_t(port) >= port_.size())
            throw core::IndexOutOfRangeException();
        RemovePortLocked(size_t(port));
    });
}

// Frees all ports holding the sound, whereas GetAudioSource looks at the first one.
void SoundPlayer::RemovePort(const SoundBase* sound) {
    RunOnUi([&] {
        std::lock_guard lock(Lock());
        for (size_t i = 0; i < port_.size(); ++i)
            if (port_[i]->sound && port_[i]->sound.get() == sound)
                RemovePortLocked(i);
    });
}

void SoundPlayer::AddPlayingList(const Ref<SoundBase>& sb) {
    std::lock_guard lock(Lock());
    // A sound already listed keeps its place, so the list holds no duplicates and stays in start
    // order.
    if (std::find(playingList_.begin(), playingList_.end(), sb) == playingList_.end())
        playingList_.push_back(sb);
}

void SoundPlayer::RemovePlayingList(const SoundBase* sb) {
    std::lock_guard lock(Lock());
    playingList_.erase(std::remove_if(playingList_.begin(), playingList_.end(),
                                      [&](const Ref<SoundBase>& s) { return s.get() == sb; }),
                       playingList_.end());
}

// Shrinking drops ports from the end and growing adds free ones: from 4 to 2, ports 2 and 3 lose
// their sounds. With 0 ports GetPort returns -1 for any priority.
void SoundPlayer::SetPortMax(int32_t max) {
    if (max < 0)
        throw core::ArgumentOutOfRangeException(core::String(u"max"));
    RunOnUi([&] {
        std::lock_guard lock(Lock());
        if (size_t(max) == port_.size())
            return;
        for (size_t i = size_t(max); i < port_.size(); ++i) {
            RemovePortLocked(i);
            port_[i]->component.reset();  // the source is destroyed
        }
        // Capped at the present size, because resize would fill new places with null references;
        // the loop below adds real ports instead.
        const size_t kept = std::min(port_.size(), size_t(max));
        port_.resize(kept);
        while (port_.size() < size_t(max)) {
            auto port = core::New<Port>();
            port->component = NewSource();
            port_.push_back(port);
        }
    });
}

int32_t SoundPlayer::GetPortMax() const {
    std::lock_guard lock(Lock());
    return int32_t(port_.size());
}

Ref<SoundBase> SoundPlayer::GetPortSound(int32_t port) const {
    std::lock_guard lock(Lock());
    if (port < 0 || size_t(port) >= port_.size())
        throw core::IndexOutOfRangeException();
    return port_[size_t(port)]->sound;
}

void SoundPlayer::PlayJingle(const Ref<SoundBase>& sound) {
    // Raises the flag for the whole call and lowers it on every way out, exceptions included.
    // While it is up, SetVolume leaves the saved music volume alone.
    struct Now {
        std::atomic<bool>& flag;
        explicit Now(std::atomic<bool>& f) : flag(f) { flag.store(true); }
        ~Now() { flag.store(false); }
    } now(playJingleNow_);
    if (sound) {
        {
            std::lock_guard lock(Lock());
            // Saves the volume for the first jingle alone. If the music stood at 100 and a second
            // jingle starts during the first, volume_ is already 0 and the saved 100 must survive.
            if (jingleBgmVolume_ == -1)
                jingleBgmVolume_ = volume_[TYPE_BGM];
            jingleState_ = JingleState::Play;
            jingle_ = sound;
        }
        SetVolume(TYPE_BGM, 0);
        Play(sound);
        return;
    }
    // A null sound ends the jingle. The state is taken out under the lock, and the sound is
    // stopped after it is released.
    Ref<SoundBase> jingle;
    int32_t saved;
    {
        std::lock_guard lock(Lock());
        jingleState_ = JingleState::None;
        jingle = std::move(jingle_);
        jingle_ = nullptr;
        saved = jingleBgmVolume_;
    }
    if (jingle)
        jingle->Stop();
    // A saved -1 means the music volume was set during the jingle, and that newer value stays.
    if (saved != -1) {
        SetVolume(TYPE_BGM, saved);
        std::lock_guard lock(Lock());
        jingleBgmVolume_ = -1;
    }
}

void SoundPlayer::UpdateJingle() {
    Ref<SoundBase> jingle;
    JingleState state;
    int64_t endTime;
    {
        std::lock_guard lock(Lock());
        state = jingleState_;
        jingle = jingle_;
        endTime = jingleEndTime_;
    }
    if (state == JingleState::Play) {
        // The state is asked without the lock: it waits for the UI thread.
        const int32_t s = jingle ? jingle->GetState() : SoundBase::NO_DATA;
        if (s == SoundBase::NO_DATA || s == SoundBase::PAUSED) {
            std::lock_guard lock(Lock());
            // Another thread may have started or ended a jingle while the state was asked, so the
            // end is recorded only if the same one is still current.
            if (jingleState_ == JingleState::Play && jingle_ == jingle) {
                jingleState_ = JingleState::End;
                jingle_ = nullptr;
                jingleEndTime_ = java::lang::JSystem::CurrentTimeMillis();
            }
        }
    } else if (state == JingleState::End) {
        const int64_t now = java::lang::JSystem::CurrentTimeMillis();
        // The unsigned cast also covers a clock set back: an elapsed time of -5 becomes a huge
        // number and the music returns at once instead of waiting for the clock to catch up.
        if (uint64_t(now - endTime) >= 1000)
            PlayJingle(nullptr);
    }
}

SoundPlayer::JingleState SoundPlayer::GetJingleState() const {
    std::lock_guard lock(Lock());
    return jingleState_;
}

void SoundPlayer::Suspend() {
    std::lock_guard lock(Lock());
    suspend2_ = true;
}

void SoundPlayer::Resume() {
    std::lock_guard lock(Lock());
    suspend2_ = false;
}

bool SoundPlayer::IsSuspended() const {
    std::lock_guard lock(Lock());
    return suspend2_;
}

void SoundPlayer::InstallHooks() {
    auto& h = ui::AppHooks::Get();
    // The hooks ask for the instance at each call, so they follow a player replaced by Init(bool).
    h.soundUpdateJingle = [] { GetInstance()->UpdateJingle(); };
    h.soundSuspend = [] { GetInstance()->Suspend(); };
    h.soundResume = [] { GetInstance()->Resume(); };
}

}  // namespace tovel::vanta::util
