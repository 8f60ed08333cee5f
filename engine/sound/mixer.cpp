/*
 * Plays cues through SDL_mixer. The device opens first, on SDL's dummy driver if silence is asked
 * for or the speakers fail. StartCue then takes a sound from the cache, which is given Load to
 * find and decode it, and plays it on a free channel.
 */
#include "engine/sound/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/core.h>

#include "engine/files/descriptor.h"

namespace battlefx {
namespace {

constexpr std::string_view kFailure = "cannot start the mixer";
// A cue that finds all of these busy is not played.
constexpr int kChannels = 256;

/// Sound libraries write a page of complaints to stderr when there simply is no device.
class MutedStderr {
 public:
  MutedStderr() : saved_(dup(STDERR_FILENO)) {
    const Descriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (saved_.IsOpen()) dup2(nowhere.Number(), STDERR_FILENO);
  }
  ~MutedStderr() { dup2(saved_.Number(), STDERR_FILENO); }

 private:
  Descriptor saved_;
};

}  // namespace

std::optional<Mixer::Sound> Mixer::Load(const GameFolder& game, std::string_view cue) {
  const auto file =
      game.ReadFirst({fmt::format("sounds/{}.wav", cue), fmt::format("sounds/{}.ogg", cue)});
  if (!file) return std::nullopt;
  Sound sound = {.Samples = DecodeSound(file->Bytes, file->Path)};
  // The chunk borrows the samples instead of copying them. Moving a Sound keeps the vector's
  // buffer and so the chunk, but resizing the samples would leave it dangling.
  sound.Chunk = Own(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.Samples.data()),
                                      static_cast<Uint32>(sound.Samples.size() * sizeof(Sample))),
                    file->Path);
  return sound;
}

Mixer::Device::Device(Output output) {
  // SDL would turn Ctrl-C into an event, which nobody reads unless a window was opened before.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (output == Output::kSpeakers) {
    try {
      const MutedStderr muted;
      Open();
      return;
    } catch (const std::runtime_error&) {
      audio_.reset();
    }
  }
  // SDL reads this hint when its audio starts, so it must be set before Open. The override
  // priority also beats the SDL_AUDIODRIVER environment variable.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  Open();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

void Mixer::Device::Open() {
  audio_.emplace(SDL_INIT_AUDIO, kFailure);
  constexpr int kNoChanges = 0;  // Sounds are decoded to this format, whatever the device's own.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, kNoChanges) != 0) {
    ThrowSdlError(kFailure);
  }
  Mix_AllocateChannels(kChannels);
}

Mixer::Device::~Device() {
  // This body runs before audio_ is destroyed, so the mixer closes while SDL's audio is still up.
  Mix_CloseAudio();
  Mix_Quit();
}

Mixer::Mixer(Output output, const GameFolder& game, MissingAssets& missing)
    : device_(output),
      sounds_(
          "sound", missing, [&game](std::string_view cue) { return Load(game, cue); },
          [](std::string_view) { return Sound(); }) {}

void Mixer::StartCue(std::string_view cue) {
  // A missing sound has a null chunk and stays silent.
  if (Mix_Chunk* sound = sounds_.Get(cue).Chunk.get()) Mix_PlayChannel(-1, sound, 0);
}

int Mixer::Sounding() const { return Mix_Playing(-1); }

}  // namespace battlefx
