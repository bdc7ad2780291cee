/*
 * Plays named .wav clips through SDL_mixer, or keeps only the bookkeeping when there is no device.
 * Audio makes a channel the first time a clip is asked for and returns the same one afterwards;
 * Play loads the samples on first use. Without a device a clip's file must still exist, and plays
 * are still counted. On destruction the channels go first, because their samples have to be freed
 * before the mixer closes.
 */
#include "engine/services/Audio.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "base/Log.h"
#include "base/Numeric.h"
#include "base/Text.h"

namespace varnok {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kRepeatForever = -1;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a page of errors on a machine without a sound card.
void QuietenAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    // Looked up at run time, so the program needs no link to ALSA and simply moves on where the
    // symbol is absent.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaError);
    }
}

bool OpenDevice() {
    QuietenAlsa();
    // Leaves SIGINT and SIGTERM to the process instead of letting SDL turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0) {
        return true;
    }
    LogInfo(fmt::format("playing without sound: {}", SDL_GetError()));
    // The destructor shuts SDL down only when a device was opened, so a failed start is undone
    // here.
    SDL_Quit();
    return false;
}

} // namespace

AudioChannel::AudioChannel(std::filesystem::path folder, std::optional<int> mixerChannel)
    : folder(std::move(folder)), mixerChannel(mixerChannel), samples(nullptr, Mix_FreeChunk) {}

AudioChannel::~AudioChannel() {
    Stop();
}

void AudioChannel::SetClip(std::string_view name) {
    // Setting the same name again does nothing, so a playing clip is not cut off and its samples
    // are kept.
    if (name != clip) {
        Stop();
        samples.reset();
        isClipFound = false;
        clip = name;
    }
}

void AudioChannel::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioChannel::SetMuted(bool value) {
    muted = value;
    ApplyVolume();
}

void AudioChannel::Play() {
    if (clip.empty() || !Load()) {
        return;
    }
    ++playCount;
    // Copied at the start of play, so changing loop later does not affect this run.
    looping = loop;
    if (mixerChannel) {
        ApplyVolume();
        Mix_PlayChannel(*mixerChannel, samples.get(), loop ? kRepeatForever : 0);
    }
}

void AudioChannel::Stop() {
    looping = false;
    if (mixerChannel) {
        Mix_HaltChannel(*mixerChannel);
    }
}

bool AudioChannel::IsPlaying() const {
    // Without a mixer nothing measures the clip's length: a looping clip plays until Stop, and a
    // single play never counts as playing.
    return mixerChannel ? Mix_Playing(*mixerChannel) != 0 : looping;
}

bool AudioChannel::Load() {
    // Without a mixer there are no samples to keep, so having found the file once is enough.
    if (samples || (isClipFound && !mixerChannel)) {
        return true;
    }
    const std::filesystem::path file = folder / (clip + ".wav");
    // The name is checked before it is used in a path lookup, and the error code keeps a failing
    // lookup from throwing.
    if (std::error_code ignored; !IsPlainName(clip) || !std::filesystem::exists(file, ignored)) {
        ReportError(fmt::format("unknown sound \"{}\"", clip));
        return false;
    }
    if (mixerChannel) {
        samples.reset(Mix_LoadWAV(file.c_str()));
        if (!samples) {
            ReportError(fmt::format("the sound \"{}\" cannot be read: {}", clip, Mix_GetError()));
            return false;
        }
    }
    isClipFound = true;
    return true;
}

void AudioChannel::ApplyVolume() const {
    if (mixerChannel) {
        // Muting leaves the stored volume alone, so unmuting restores it. A volume of 0.5 becomes
        // 64 of the mixer's 128.
        Mix_Volume(*mixerChannel, muted ? 0 : RoundToInt(volume * MIX_MAX_VOLUME));
    }
}

Audio::Audio(std::filesystem::path folder, AudioOutput output)
    : folder(std::move(folder)), hasDevice(output == AudioOutput::Device && OpenDevice()) {}

Audio::~Audio() {
    channels.clear();
    if (hasDevice) {
        Mix_CloseAudio();
        SDL_Quit();
    }
}

void Audio::StopAll() {
    for (auto& [clip, channel] : channels) {
        channel.Stop();
    }
}

AudioChannel& Audio::Channel(std::string_view clip) {
    if (const auto found = channels.find(clip); found != channels.end()) {
        return found->second;
    }
    std::optional<int> mixerChannel;
    if (hasDevice) {
        // Channels are numbered in the order they are made: the third clip gets 2, and the mixer
        // is grown to 3. This holds because single channels are not removed from the map.
        mixerChannel = static_cast<int>(channels.size());
        Mix_AllocateChannels(*mixerChannel + 1);
    }
    AudioChannel& channel = channels.try_emplace(std::string(clip), folder, mixerChannel).first->second;
    channel.SetClip(clip);
    return channel;
}

} // namespace varnok
