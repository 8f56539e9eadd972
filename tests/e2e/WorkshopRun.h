#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection/Json.h"
#include "engine/render/Bitmap.h"
#include "tests/e2e/LevelRun.h"

namespace velbrook::test {

// A headless run of a workshop scene from its solution in tests/e2e/solutions/, with
// `collectibles` (unless empty) as the collectible save file, in the data folder `dir`, which
// also gets a screenshot at frame `shotFrame` and the run's report ("report.json").
ProgramOutput RunWorkshopScene(const std::string& scene, const std::string& dir,
                               const std::string& collectibles, int shotFrame);

// The screenshot the run above took at `frame`, or none with a test failure.
std::shared_ptr<engine::Bitmap> WorkshopShot(const std::string& dir, int frame);

// Pixels of the frame within 6 of `colour` in each channel.
int PixelsNear(const engine::Bitmap& frame, engine::Color32 colour);

// The scene listed after `scene` in its episode's level list of the menu scene, or "" when it
// is the episode's last.
std::string LevelAfter(const std::string& scene);

// The names of the sound clips the report says were started, in order.
std::vector<std::string> SoundsStarted(const engine::Json& report);

}  // namespace velbrook::test
