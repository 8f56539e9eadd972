/*
 * Clears the target of each output in a director's running graph whose name is on a list.
 */
#include "game/cutscenes/StaticTrackMuter.h"

#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/PlayableGraph.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void StaticTrackMuter::Mute(PlayableDirector* director,
                            const std::vector<std::string>& muteTrackNames) {
  if (muteTrackNames.empty() || !director) return;
  PlayableGraph* graph = director->playableGraph();
  if (!graph || !graph->IsValid()) return;
  for (const std::string& name : muteTrackNames) {
    // The scan goes on after a match, so outputs that share a name are all cleared.
    for (int i = 0; i < graph->GetOutputCount(); ++i) {
      PlayableOutput& output = graph->GetOutput(i);
      if (output.name() == name) output.SetTarget(nullptr);
    }
  }
}

}  // namespace velbrook::hoistling
