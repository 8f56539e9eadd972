#pragma once

#include <string>
#include <vector>

namespace velbrook::engine {
class PlayableDirector;
}

namespace velbrook::hoistling {

// Silences tracks of a playing cutscene by name: their outputs lose their bound object for the
// rest of this play.
class StaticTrackMuter {
 public:
  static void Mute(engine::PlayableDirector* director,
                   const std::vector<std::string>& muteTrackNames);
};

}  // namespace velbrook::hoistling
