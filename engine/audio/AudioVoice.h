#pragma once

#include <memory>

namespace velbrook::engine {

class AudioClip;
class AudioSource;

// One sound under way on a source: the source's clip (its main voice) or a one-shot. Its play
// position follows the game clock; the output state below is worked out by the audio system
// and handed to the backend.
struct AudioVoice {
  // The source ends its voices before it stops being live, so this never dangles.
  AudioSource* source = nullptr;
  std::shared_ptr<AudioClip> clip;
  // Seconds into the clip.
  double position = 0;
  float volumeScale = 1;
  bool oneShot = false;
  bool active = false;
  bool paused = false;

  // Linear gain after the source's volume, mute and the mixer groups.
  float gain = 0;
  // Playback rate, 0 or more.
  float pitch = 1;
  // Not paused, and not held still by a stopped clock or a pitch of 0.
  bool running = false;
  bool loop = false;
  // The backend's output for this voice; -1 when it has none.
  int outputSlot = -1;
};

}  // namespace velbrook::engine
