#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset_cache.h"
#include "engine/files/game_folder.h"
#include "engine/graphics/sdl_handle.h"
#include "engine/sound/sound_file.h"
#include "platform/sound.h"

namespace battlefx {

/// Plays a cue from sounds/<cue>.wav or .ogg. Cues overlap, the same one too. A process can have
/// one mixer at a time.
class Mixer final : public SoundPlayer {
 public:
  enum class Output { kSpeakers, kSilence };

  /// Without an audio device, the output is silence.
  Mixer(Output output, const GameFolder& game, MissingAssets& missing);

  void Preload(std::string_view cue) { sounds_.Get(cue); }
  void StartCue(std::string_view cue) override;

  /// How many cues have started and not yet died away.
  int Sounding() const;

 private:
  class Device {
   public:
    explicit Device(Output output);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

   private:
    void Open();

    std::optional<SdlService> audio_;
  };

  struct Sound {
    std::vector<Sample> Samples = {};
    SdlHandle<Mix_Chunk> Chunk = {};  ///< Points into the samples. Null for a missing sound.
  };

  static std::optional<Sound> Load(const GameFolder& game, std::string_view cue);

  Device device_;
  AssetCache<Sound> sounds_;
};

}  // namespace battlefx
