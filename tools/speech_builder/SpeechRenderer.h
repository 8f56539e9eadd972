#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/sound_generator/WavFile.h"

namespace velbrook::hoistling::tools {

// Turns one line of text into a WAV file: spoken by espeak-ng when it is available, otherwise a
// soft tone as long as the line would take to say, so the game still waits the right time.
class SpeechRenderer {
 public:
  // Without an espeak-ng program every line becomes a tone.
  explicit SpeechRenderer(std::optional<std::filesystem::path> espeak);

  bool speaks() const { return espeak.has_value(); }

  // Writes `output` atomically; `label` names the line in errors. Throws std::runtime_error.
  void Render(const std::string& locale, const std::string& text,
              const std::filesystem::path& output, const std::string& label) const;

  // The espeak-ng voice of a locale ("da", "en", "fr"); throws for any other.
  static std::string VoiceFor(const std::string& locale);
  // Length of the stand-in tone: 0.075 s per character, at least 0.8 s.
  static double ToneSeconds(const std::string& text);
  static Audio Tone(double seconds);

 private:
  Audio Speak(const std::string& locale, const std::string& text,
              const std::filesystem::path& scratch, const std::string& label) const;

  std::optional<std::filesystem::path> espeak;
};

}  // namespace velbrook::hoistling::tools
