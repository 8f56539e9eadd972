#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/loop/AsyncOperation.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/object/Event.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/JsonFwd.h"

namespace velbrook::engine {

class Engine;
class GameObject;

enum class LoadSceneMode { Single, Additive };
VELBROOK_ENUM(LoadSceneMode, Single, Additive)

// Scenes by name from the project's scene list (content/scenes/NAME.scene.json).
// Loads and unloads complete at the scene phase of the next frame, in the order asked for;
// a load in single mode first closes every open scene. Two copies of one scene may be open.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  static SceneManager& Get();

  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads the earliest loaded copy of the scene of that name.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

  Scene* GetActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  // The earliest loaded copy, or null.
  Scene* GetSceneByName(std::string_view name) const;
  int sceneCount() const { return static_cast<int>(loaded_.size()); }
  Scene* GetSceneAt(int index) const { return loaded_.at(index); }
  const std::vector<Scene*>& loadedScenes() const { return loaded_; }
  bool IsLoadingOrLoaded(std::string_view name) const;

  // An empty scene, loaded at once (for objects made in code).
  Scene& CreateScene(std::string name);
  // Objects marked persistent survive every unload.
  void MarkPersistent(GameObject& object);
  // Moves a root object and its children into another loaded scene, so they live and die with
  // it. A child is detached first, with a warning; a scene that is not loaded is refused.
  bool MoveGameObjectToScene(GameObject& object, Scene& scene);
  Scene& persistentScene() { return *persistent_; }

  // Scene files outside the project list (tests, tools).
  void RegisterSceneFile(std::string name, std::string path);
  std::optional<std::string> SceneFile(std::string_view name) const;

  Event<Scene*, LoadSceneMode> sceneLoaded;
  Event<Scene*> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

  // Engine phase: completes the loads and unloads that are due.
  void ProcessPending();
  // Destroys every scene at once (engine shutdown).
  void CloseAll();

 private:
  struct Request {
    enum class Kind { Load, Unload } kind = Kind::Load;
    std::string name;
    std::string file;
    LoadSceneMode mode = LoadSceneMode::Additive;
    Scene* scene = nullptr;
    std::shared_ptr<AsyncOperation> op;
    // A pointer, so that declaring the request needs no JSON library.
    std::future<std::unique_ptr<Json>> parsed;
    std::shared_ptr<std::string> parseError;
  };

  void CompleteLoad(Request& r);
  void CompleteUnload(Request& r);
  void UnloadNow(Scene& scene, bool notifyActiveChange);
  Scene& NewScene(std::string name, std::string path);

  Engine& engine_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<Scene*> loaded_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<Request> requests_;
  std::map<std::string, std::string, std::less<>> extraFiles_;
  int nextHandle_ = 1;
};

}  // namespace velbrook::engine
