#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Text;
struct LogLine;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// A developer's window onto the log: collects every line, newest first, and shows them when
// toggled (F12, or setVisible from a developer button). Hidden at start; a release build
// collects nothing and ignores the key.
class LogConsole : public engine::Behaviour {
 public:
  static constexpr size_t kMaxLength = 5000;
  static constexpr size_t kKeptLength = 4000;

  static inline std::string myLog;
  std::string output;
  std::string stack;
  engine::Ref<engine::Text> text;
  bool visible = true;
  bool recieveLog = true;
  engine::Ref<engine::Transform> consoleScrollView;

  void Log(const std::string& logString, const std::string& stackTrace, int type);
  void setVisible();
  void setInvisible();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<LogConsole>& d);

 private:
  static void Receive(void* self, const engine::LogLine& line);
  void Show(bool shown);
  int token_ = 0;
};

}  // namespace velbrook::hoistling
