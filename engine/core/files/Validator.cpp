/*
 * Checks the game's content by loading it through the engine's own loaders and letting them report
 * what is wrong. The passes find their files with FilesUnder and go on to the next file after a
 * failure, sending errors to the log or to a LoadContext. ValidateAll runs them in turn, then the
 * registered checks, and counts the error lines that pass through the log meanwhile. An engine
 * must be current, since the scene pass takes its scene list from that engine's project.
 */
#include "engine/core/files/Validator.h"

#include <filesystem>
#include <vector>

#include "engine/core/files/Assets.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Json.h"

namespace velbrook::engine {
namespace fs = std::filesystem;
namespace {

struct NamedCheck {
  std::string name;
  std::function<void()> check;
};

// Created on first use, so Register may run during the static initialization of another file.
std::vector<NamedCheck>& Checks() {
  static std::vector<NamedCheck> checks;
  return checks;
}

std::vector<fs::path> FilesUnder(const fs::path& root, const std::string& suffix) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return out;
  for (const auto& e : fs::recursive_directory_iterator(root, ec)) {
    std::string name = e.path().filename().string();
    // A name that is only the suffix, such as ".json", does not count.
    if (e.is_regular_file() && name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(e.path());
  }
  // Directory order is unspecified; sorting keeps reports in the same order from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

// Builds the objects of a file without bringing them to life, then throws them away.
void BuildAndDiscard(const Json& data, const std::string& file, bool isPrefab) {
  LoadContext ctx(file);
  Scene scratch;
  std::vector<GameObject*> roots;
  if (isPrefab) {
    if (GameObject* g = SceneLoader::BuildObject(data, &scratch, nullptr, ctx)) roots.push_back(g);
    SceneLoader::ResolveDeferred(ctx, roots);
  } else {
    roots = SceneLoader::BuildScene(data, scratch, ctx);
  }
  // The objects are destroyed and flushed while scratch, the scene they were built in, still
  // exists.
  for (GameObject* root : roots) DestroyNow(root);
  Engine::Current().FlushDestroyed();
}

void BuildFile(const fs::path& path, bool isPrefab) {
  std::string file = path.string();
  auto text = Files::ReadAllText(file);
  if (!text) {
    Log::Errorf("{}: cannot be read", file);
    return;
  }
  std::string error;
  auto json = ParseJson(*text, &error);
  if (!json) {
    Log::Errorf("{}: malformed JSON: {}", file, error);
    return;
  }
  BuildAndDiscard(*json, file, isPrefab);
}

}  // namespace

void Validator::Register(std::string name, std::function<void()> check) {
  for (NamedCheck& c : Checks()) {
    // A second check under a known name replaces the first and keeps its place in the run order.
    if (c.name != name) continue;
    c.check = std::move(check);
    return;
  }
  Checks().push_back({std::move(name), std::move(check)});
}

void Validator::ValidateScenes() {
  const Project& project = Engine::Current().project();
  fs::path dir = Paths::ContentPath() + "/scenes";
  // The check goes both ways: a listed scene needs a file, and a scene file is built whether
  // listed or not.
  for (const std::string& name : project.scenes()) {
    if (!Files::Exists((dir / (name + ".scene.json")).string()))
      Log::Errorf("{}/project.json: scene \"{}\" has no file {}", Paths::ContentPath(), name,
                  (dir / (name + ".scene.json")).string());
  }
  for (const fs::path& p : FilesUnder(dir, ".scene.json")) BuildFile(p, false);
}

void Validator::ValidatePrefabs() {
  for (const fs::path& p : FilesUnder(Paths::ContentPath() + "/prefabs", ".prefab.json"))
    BuildFile(p, true);
}

void Validator::ValidateAssets() {
  fs::path assets = Paths::ContentPath() + "/assets";
  for (const fs::path& p : FilesUnder(assets, ".json")) {
    // assets/ui/theme.json becomes "ui/theme", the path below the root without its extension.
    std::string rel = fs::relative(p, assets).replace_extension("").string();
    LoadContext ctx(p.string());
    Assets::Load(rel, TypeOf<DataAsset>(), ctx);
  }
  fs::path resources = Paths::ContentPath() + "/resources";
  for (const fs::path& p : FilesUnder(resources, ".json")) {
    std::string rel = fs::relative(p, resources).replace_extension("").string();
    if (!Resources::Load(rel, TypeOf<DataAsset>()))
      Log::Errorf("{}: is not a data asset", p.string());
  }
}

// A repeated key parses (its last value wins), so nothing else would notice the value it drops:
// two branches adding the same list to a scene silently lose one of them.
void Validator::ValidateRepeatedKeys() {
  for (const fs::path& p : FilesUnder(Paths::ContentPath(), ".json")) {
    std::string file = p.string();
    auto text = Files::ReadAllText(file);
    if (!text) continue;
    std::vector<std::string> repeated;
    // Syntax errors are not asked for here; this pass only collects repeated keys.
    ParseJson(*text, nullptr, &repeated);
    for (const std::string& key : repeated)
      Log::Errorf("{}: key \"{}\" appears more than once; only its last value is read", file, key);
  }
}

int Validator::ValidateAll() {
  int errors = 0;
  // Only error lines count. The listener holds a pointer to the local errors, so it has to be
  // removed before this function returns.
  int token = Log::AddListener(
      [](void* count, const LogLine& line) {
        if (line.level == LogLevel::Error) ++*static_cast<int*>(count);
      },
      &errors);
  {
    LoadContext ctx(Paths::ContentPath() + "/project.json");
    // The result is dropped: the load runs for the errors it reports, while the scene pass uses
    // the engine's own project.
    Project::Load(Paths::ContentPath() + "/project.json", ctx);
  }
  ValidateScenes();
  ValidatePrefabs();
  ValidateAssets();
  ValidateRepeatedKeys();
  for (const NamedCheck& c : Checks()) c.check();
  Log::RemoveListener(token);
  return errors;
}

}  // namespace velbrook::engine
