#pragma once

#include "engine/core/object/Event.h"

namespace velbrook::engine {

// A load or unload under way. Completes in a later frame, never inside the call that asked
// for it; `completed` is raised when it does (a listener added afterwards is not called).
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return progress_; }
  // True when the request could not be carried out (an unknown scene, say); it still completes.
  bool failed() const { return failed_; }
  Event<AsyncOperation*> completed;

  void SetProgress(float p) { progress_ = p; }
  void Complete(bool failed = false) {
    if (done_) return;
    progress_ = 1;
    failed_ = failed;
    done_ = true;
    completed.Invoke(this);
  }

 private:
  bool done_ = false;
  bool failed_ = false;
  float progress_ = 0;
};

}  // namespace velbrook::engine
