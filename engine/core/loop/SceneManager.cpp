/*
 * Queues scene loads and unloads and completes them in the order asked for when ProcessPending
 * runs. A load's file is read and parsed on a worker thread, while objects are built and destroyed
 * only on the thread that calls ProcessPending. loaded_ lists the open scenes in load order;
 * scenes_ owns them and keeps each Scene after its unload, so a pointer to a closed scene still
 * reads loaded_ as false. Loads, unloads and CreateScene keep loaded_, active_ and each scene's
 * own flags in step.
 */
#include "engine/core/loop/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Json.h"

namespace velbrook::engine {

// The persistent scene stays out of loaded_, so name lookups don't find it and single mode loads
// don't close it. Its handle -1 can't clash with the others, which count up from 1.
SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  persistent_ = std::make_unique<Scene>();
  persistent_->name_ = "DontDestroyOnLoad";
  persistent_->loaded_ = true;
  persistent_->handle_ = -1;
}

// Defined here because destroying a pending request may delete a parsed Json, which is only
// forward declared in the header.
SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() {
  return Engine::Current().scenes();
}

void SceneManager::RegisterSceneFile(std::string name, std::string path) {
  extraFiles_[std::move(name)] = std::move(path);
}

std::optional<std::string> SceneManager::SceneFile(std::string_view name) const {
  // Registered files are looked up first, so they win over a project scene of the same name.
  auto it = extraFiles_.find(name);
  if (it != extraFiles_.end()) return it->second;
  if (engine_.project().SceneIndex(name) < 0) return std::nullopt;
  return Paths::ContentPath() + "/scenes/" + std::string(name) + ".scene.json";
}

namespace {
// Runs on a worker thread: no logging, no objects, only text to JSON.
std::unique_ptr<Json> ReadAndParse(std::string file, std::shared_ptr<std::string> error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *error = "the scene file cannot be read";
    return nullptr;
  }
  // What a worker throws comes back out of the future on the main thread; keep it an error.
  try {
    std::stringstream text;
    text << in.rdbuf();
    std::optional<Json> json = ParseJson(text.str(), error.get());
    if (!json) return nullptr;
    return std::make_unique<Json>(std::move(*json));
  } catch (const std::exception& e) {
    *error = e.what();
    return nullptr;
  }
}
}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
  Request r;
  r.kind = Request::Kind::Load;
  r.name = std::string(name);
  r.mode = mode;
  r.op = std::make_shared<AsyncOperation>();
  r.parseError = std::make_shared<std::string>();
  auto file = SceneFile(name);
  // An unknown name still queues a request, so the caller gets an operation in either case. Its
  // future stays invalid, which is how CompleteLoad recognizes it.
  if (!file) {
    Log::Errorf("Scene '{}' couldn't be loaded because it is not in the project's scene list",
                name);
  } else {
    r.file = *file;
    // The worker gets its own copy of the path and shares ownership of the error text, so the
    // request can be moved into the queue while the parse runs.
    r.parsed = std::async(std::launch::async, ReadAndParse, r.file, r.parseError);
  }
  requests_.push_back(std::move(r));
  return requests_.back().op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  for (Scene* s : loaded_) {
    // Copies already marked are skipped: with two copies open, two calls in a row unload both, and
    // a third logs the error.
    if (s->name() == name && !s->unloading_) return UnloadSceneAsync(*s);
  }
  Log::Errorf("Scene '{}' cannot be unloaded because it is not loaded", name);
  Request r;
  r.kind = Request::Kind::Unload;
  r.op = std::make_shared<AsyncOperation>();
  requests_.push_back(std::move(r));
  return requests_.back().op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
  Request r;
  r.kind = Request::Kind::Unload;
  r.scene = &scene;
  r.op = std::make_shared<AsyncOperation>();
  if (scene.loaded_) scene.unloading_ = true;
  requests_.push_back(std::move(r));
  return requests_.back().op;
}

bool SceneManager::IsLoadingOrLoaded(std::string_view name) const {
  if (GetSceneByName(name)) return true;
  return std::any_of(requests_.begin(), requests_.end(), [&](const Request& r) {
    return r.kind == Request::Kind::Load && r.name == name;
  });
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (Scene* s : loaded_) {
    if (s->name() == name) return s;
  }
  return nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  // The persistent scene has loaded_ set, so it needs its own test to be refused.
  if (!scene || !scene->loaded_ || scene == persistent_.get()) return false;
  if (scene == active_) return true;
  Scene* before = active_;
  active_ = scene;
  activeSceneChanged.Invoke(before, active_);
  return true;
}

Scene& SceneManager::NewScene(std::string name, std::string path) {
  auto scene = std::make_unique<Scene>();
  scene->name_ = std::move(name);
  scene->path_ = std::move(path);
  scene->handle_ = nextHandle_++;
  scene->buildIndex_ = engine_.project().SceneIndex(scene->name_);
  // Scenes are held by pointer, so the returned reference stays valid when this vector grows.
  scenes_.push_back(std::move(scene));
  return *scenes_.back();
}

Scene& SceneManager::CreateScene(std::string name) {
  Scene& scene = NewScene(std::move(name), "");
  scene.buildIndex_ = -1;
  scene.loaded_ = true;
  loaded_.push_back(&scene);
  if (!active_) active_ = &scene;
  return scene;
}

void SceneManager::MarkPersistent(GameObject& object) {
  if (object.parentObject()) {
    Log::Warning("Only root objects can be kept across scene loads; keeping its root instead");
    MarkPersistent(object.transform().root().gameObject());
    return;
  }
  MoveGameObjectToScene(object, *persistent_);
}

bool SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
  // Checked before anything is changed, so a refused move leaves the object attached where it was.
  if (&scene != persistent_.get() &&
      std::find(loaded_.begin(), loaded_.end(), &scene) == loaded_.end()) {
    Log::Error("Cannot move " + object.name() + " to the scene " + scene.name() +
               ", which is not loaded");
    return false;
  }
  if (object.parentObject()) {
    Log::Warning("Only root objects move between scenes; detaching " + object.name());
    object.transform().SetParent(nullptr);
  }
  if (object.scene() == &scene) return true;
  if (Scene* from = object.scene()) std::erase(from->roots_, &object);
  scene.roots_.push_back(&object);
  object.SetSceneRecursive(&scene);
  return true;
}

void SceneManager::ProcessPending() {
  std::vector<Request> due;
  // Handlers and hooks run below may ask for more loads or unloads. Those land in the emptied
  // requests_ and wait for the next call, leaving the list being walked untouched.
  std::swap(due, requests_);
  for (Request& r : due) {
    if (r.kind == Request::Kind::Load) {
      CompleteLoad(r);
    } else {
      CompleteUnload(r);
    }
  }
}

void SceneManager::CompleteLoad(Request& r) {
  if (!r.parsed.valid()) {
    r.op->Complete(true);
    return;
  }
  // Blocks until the worker is done. A failed parse returns before any scene is closed, so the
  // open ones survive a bad file.
  std::unique_ptr<Json> data = r.parsed.get();
  if (!data) {
    Log::Errorf("{}: malformed JSON: {}", r.file, *r.parseError);
    r.op->Complete(true);
    return;
  }
  // Remembered so that a single mode load raises one change event. With A active and B open,
  // loading C moves active_ from A to B to null to C, but listeners hear only A to C.
  Scene* before = active_;
  if (r.mode == LoadSceneMode::Single) {
    std::vector<Scene*> open = loaded_;
    for (Scene* s : open) UnloadNow(*s, false);
  }
  Scene& scene = NewScene(r.name, r.file);
  LoadContext ctx(r.file);
  std::vector<GameObject*> roots = SceneLoader::BuildScene(*data, scene, ctx);
  scene.loaded_ = true;
  loaded_.push_back(&scene);
  if (!active_ || r.mode == LoadSceneMode::Single) active_ = &scene;
  for (GameObject* root : roots) {
    // Finishing an earlier root can run code that destroys this one or moves it to another scene.
    if (root->IsAlive() && root->scene() == &scene) GameObject::FinishConstruction(*root);
  }
  sceneLoaded.Invoke(&scene, r.mode);
  if (active_ != before) activeSceneChanged.Invoke(before, active_);
  r.op->Complete();
}

void SceneManager::CompleteUnload(Request& r) {
  // The scene may already be gone, for example closed by a single mode load earlier in the same
  // batch.
  if (!r.scene || !r.scene->loaded_) {
    r.op->Complete(true);
    return;
  }
  UnloadNow(*r.scene, true);
  r.op->Complete();
}

void SceneManager::UnloadNow(Scene& scene, bool notifyActiveChange) {
  if (!scene.loaded_) return;
  scene.unloading_ = true;
  // A copy, since destroying objects may change the scene's own list.
  std::vector<GameObject*> roots = scene.roots_;
  for (GameObject* root : roots) GameObject::DestroyObjectNow(*root);
  scene.roots_.clear();
  scene.loaded_ = false;
  // Removed before the next active scene is picked, so front() can't return the scene being
  // closed.
  std::erase(loaded_, &scene);
  Scene* before = active_;
  if (active_ == &scene) active_ = loaded_.empty() ? nullptr : loaded_.front();
  sceneUnloaded.Invoke(&scene);
  if (notifyActiveChange && active_ != before) activeSceneChanged.Invoke(before, active_);
}

void SceneManager::CloseAll() {
  // Dropping a request waits for its worker if that is still parsing, as a future from std::async
  // does.
  requests_.clear();
  std::vector<Scene*> open = loaded_;
  for (Scene* s : open) {
    std::vector<GameObject*> roots = s->roots_;
    for (GameObject* root : roots) GameObject::DestroyObjectNow(*root);
    s->roots_.clear();
    s->loaded_ = false;
  }
  loaded_.clear();
  active_ = nullptr;
  // Persistent objects go last, after those of every open scene.
  std::vector<GameObject*> kept = persistent_->roots_;
  for (GameObject* root : kept) GameObject::DestroyObjectNow(*root);
  persistent_->roots_.clear();
}

}  // namespace velbrook::engine
