#pragma once

#include <string>
#include <vector>

namespace velbrook::engine {

class GameObject;

// One loaded copy of a scene file. A Scene record outlives its unload (isLoaded turns false),
// so a pointer to it never dangles during a run.
class Scene {
 public:
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  int handle() const { return handle_; }
  // Position in the project's scene list, or -1 for scenes made in code.
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  // Its unload was asked for and has not completed yet.
  bool isUnloading() const { return unloading_; }
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  friend class Engine;
  friend class SceneLoader;
  friend class Instantiator;
  std::string name_;
  std::string path_;
  int handle_ = 0;
  int buildIndex_ = -1;
  bool loaded_ = false;
  bool unloading_ = false;
  std::vector<GameObject*> roots_;
};

}  // namespace velbrook::engine
