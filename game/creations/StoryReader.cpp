/*
 * Assembles a list of spoken lines and plays it as a routine. BuildStory resolves item names to
 * sounds and weaves them between the pieces' fixed lines into completeStoryList. Read then walks
 * that list, waiting out one line before the next. The list has to be built before reading starts,
 * or the closing cutscene follows straight after the delay.
 */
#include "game/creations/StoryReader.h"

#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/PlayableDirector.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

void StoryPiece::Describe(TypeDescriber<StoryPiece>& d) {
  d.Field("speak", &StoryPiece::speak).Field("collectableIndex", &StoryPiece::collectableIndex);
}

void StoryReader::Describe(TypeDescriber<StoryReader>& d) {
  d.Base<Behaviour>()
      .Field("storyTimelines", &StoryReader::storyTimelines)
      .Field("cutsceneTimeline", &StoryReader::cutsceneTimeline)
      .Field("startDelay", &StoryReader::startDelay)
      .Field("collectableSpeaks", &StoryReader::collectableSpeaks)
      .Field("storyPieces", &StoryReader::storyPieces)
      .Method("ReadStory", &StoryReader::ReadStory);
}

// A name without a line keeps its place, so the pieces' indices still point at the right items.
void StoryReader::BuildStory(const std::vector<std::string>& attachedSounds) {
  std::vector<std::shared_ptr<LocalizedSoundBase>> chosen;
  for (const std::string& name : attachedSounds) {
    std::shared_ptr<LocalizedSoundBase> line;
    for (const auto& candidate : collectableSpeaks) {
      if (candidate && candidate->name() == name) {
        line = candidate;
        break;
      }
    }
    chosen.push_back(line);
  }
  // If the chosen lines are x, none, z and four pieces have the indices 0, 1, -1, 2, the result is
  // s0, x, s1, s2, s3, z. An index out of range or a place without a line adds nothing after the
  // fixed line.
  for (const StoryPiece& piece : storyPieces) {
    if (piece.speak) completeStoryList.push_back(piece.speak);
    const int i = piece.collectableIndex;
    if (i >= 0 && i < static_cast<int>(chosen.size()) && chosen[i])
      completeStoryList.push_back(chosen[i]);
  }
}

void StoryReader::ReadStory() {
  StopRoutine(reading_);
  reading_ = StartRoutine(Read());
}

Routine StoryReader::Read() {
  co_await wait::Seconds(startDelay);
  for (const auto& line : completeStoryList) {
    AudioManager* audio = AudioManager::Instance();
    // The returned length sets the wait, so lines don't overlap; without an audio manager each
    // wait is 0 seconds.
    float length = audio ? audio->PlaySpeak(line.get(), 1, 1) : 0;
    co_await wait::Seconds(length);
  }
  // Reached only when a reading runs to its end, so one that is restarted midway leaves the
  // timelines alone until the new one finishes.
  for (const auto& timeline : storyTimelines)
    if (timeline) timeline->Stop();
  if (cutsceneTimeline) cutsceneTimeline->Play();
}

}  // namespace velbrook::hoistling
