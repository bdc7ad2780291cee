#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace varnok {

/// Plays one clip at a time. It keeps its settings without a device too, where only a loop counts as playing.
class AudioChannel {
public:
    /// `mixerChannel` is none when there is no device.
    AudioChannel(std::filesystem::path folder, std::optional<int> mixerChannel);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    /// The name of a WAV file of the sound folder, without its extension. Another clip stops the channel.
    void SetClip(std::string_view name);
    /// Holds from the next Play.
    void SetLoop(bool value) { loop = value; }
    /// From 0 to 1.
    void SetVolume(float value);
    /// A muted clip runs on unheard.
    void SetMuted(bool value);

    /// From the beginning, even while playing. The clip is read on first use; an unknown one is reported as an error.
    void Play();
    void Stop();

    const std::string& Clip() const { return clip; }
    bool IsLoop() const { return loop; }
    float Volume() const { return volume; }
    bool IsMuted() const { return muted; }
    bool IsPlaying() const;
    /// How often it has been started.
    int PlayCount() const { return playCount; }

private:
    bool Load();
    void ApplyVolume() const;

    std::filesystem::path folder;
    std::optional<int> mixerChannel;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples;
    /// Without a device nothing is read, but the clip's file is looked for once, as it would be read once.
    bool isClipFound = false;
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool muted = false;
    bool looping = false;
    int playCount = 0;
};

enum class AudioOutput { Device, Silent };

/// The game's sound: a channel for each effect, so that different effects overlap, and one for the music.
class Audio {
public:
    /// Where there is no device it is silent, without an error.
    explicit Audio(std::filesystem::path folder, AudioOutput output = AudioOutput::Device);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool HasDevice() const { return hasDevice; }

    AudioChannel& Music() { return Channel({}); }
    /// The channel that holds this clip.
    AudioChannel& Effect(std::string_view clip) { return Channel(clip); }
    void StopAll();

private:
    AudioChannel& Channel(std::string_view clip);

    std::filesystem::path folder;
    bool hasDevice;
    std::map<std::string, AudioChannel, std::less<>> channels;
};

} // namespace varnok
