#include "game/cutscenes/RuntimeMuter.h"

#include "engine/core/files/Log.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/TimelineAsset.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void RuntimeMuter::Describe(TypeDescriber<RuntimeMuter>& d) {
  d.Base<Behaviour>()
      .Field("playableDirector", &RuntimeMuter::playableDirector)
      .Field("trackName", &RuntimeMuter::trackName)
      .Method("Mute", &RuntimeMuter::Mute)
      .Method("UnMute", &RuntimeMuter::UnMute);
}

void RuntimeMuter::FindTrack() {
  trackIndex = -1;
  trackToMute = nullptr;
  PlayableDirector* director = playableDirector.get();
  if (!director || !director->playableAsset()) return;
  std::vector<TrackAsset*> outputs = director->playableAsset()->GetOutputTracks();
  for (size_t i = 0; i < outputs.size(); ++i) {
    if (outputs[i]->name() != trackName) continue;
    trackIndex = static_cast<int>(i);
    trackToMute = outputs[i];
    return;
  }
}

void RuntimeMuter::Mute() {
  FindTrack();
  Log::Info("Mute " + trackName);
  PlayableGraph* graph = playableDirector ? playableDirector->playableGraph() : nullptr;
  if (trackIndex < 0 || !graph || !graph->IsValid()) return;
  graph->GetOutput(trackIndex).SetTarget(nullptr);
}

void RuntimeMuter::UnMute() {
  // Found again: the director may have been given another timeline since the mute.
  FindTrack();
  Log::Info("Unmute " + trackName);
  PlayableGraph* graph = playableDirector ? playableDirector->playableGraph() : nullptr;
  if (trackIndex < 0 || !trackToMute || !graph || !graph->IsValid()) return;
  // Animation tracks take either the animator or its object, so the director's binding serves
  // every kind of track as it is.
  graph->GetOutput(trackIndex).SetTarget(playableDirector->GetGenericBinding(trackToMute));
}

}  // namespace velbrook::hoistling
