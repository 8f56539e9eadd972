#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velbrook::engine {

class Engine;

// What a run ended with, for tests that drive the whole program: the game clock's time and time
// scale, the scenes open at the end (in load order), the active one, every sound started, in order,
// with its frame and the gain it started at (0 is silent: a muted source, a one-shot at volume 0,
// music that fades in), and where every active tagged object stands.
class RunReport {
 public:
  explicit RunReport(Engine& engine);
  ~RunReport();
  RunReport(const RunReport&) = delete;
  RunReport& operator=(const RunReport&) = delete;

  bool Write(const std::string& file) const;

 private:
  struct Sound {
    uint64_t frame;
    std::string clip;
    float gain;
  };
  Engine& engine_;
  std::vector<Sound> sounds_;
  int token_ = 0;
};

}  // namespace velbrook::engine
