/*
 * Keeps a shared history of log lines and shows it on demand. While enabled, the console is a log
 * listener: Receive hands each line to Log, which puts it in front of myLog and refreshes the
 * label if it is visible. The key and both setters go through Show, which fills the label with
 * what was gathered while hidden.
 */
#include "game/core/LogConsole.h"

#include "engine/core/files/Log.h"
#include "engine/core/loop/Application.h"
#include "engine/core/loop/Input.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Text.h"
#include "game/core/StaticState.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
[[maybe_unused]] const bool kReset = StaticState::Register([] { LogConsole::myLog.clear(); });
}  // namespace

void LogConsole::Describe(TypeDescriber<LogConsole>& d) {
  d.Base<Behaviour>()
      .Field("text", &LogConsole::text)
      .Field("recieveLog", &LogConsole::recieveLog)
      .Field("consoleScrollView", &LogConsole::consoleScrollView)
      .Method("setVisible", &LogConsole::setVisible)
      .Method("setInvisible", &LogConsole::setInvisible);
}

void LogConsole::OnCreate() {
  if (!text) text = gameObject().GetComponentInChildren<Text>(true);
  if (!Application::isDebugBuild()) recieveLog = false;
  Show(false);
}

void LogConsole::OnUpdate() {
  if (Application::isDebugBuild() && Input::GetKeyDown(KeyCode::F12)) setVisible();
}

void LogConsole::OnEnable() {
  // A token of zero means not registered; the check keeps one console from listening twice.
  if (!token_) token_ = Log::AddListener(&LogConsole::Receive, this);
}

void LogConsole::OnDisable() {
  if (token_) Log::RemoveListener(token_);
  token_ = 0;
}

void LogConsole::Receive(void* self, const LogLine& line) {
  static_cast<LogConsole*>(self)->Log(line.text, "", static_cast<int>(line.level));
}

void LogConsole::Log(const std::string& logString, const std::string& stackTrace, int) {
  if (!recieveLog) return;
  output = logString;
  stack = stackTrace;
  myLog = logString + "\n" + myLog;
  // The newest text is at the front, so cutting the end drops the oldest; going down to 4000
  // leaves room for 1000 characters before the next cut.
  if (myLog.size() > kMaxLength) myLog.resize(kKeptLength);
  if (visible && text) text->SetText(myLog);
}

void LogConsole::setVisible() {
  Show(!visible);
}

void LogConsole::setInvisible() {
  Show(false);
}

// The text is filled only while shown, so a hidden console costs one string per log line.
void LogConsole::Show(bool shown) {
  visible = shown;
  // A zero scale hides the view but leaves its object active.
  if (consoleScrollView)
    consoleScrollView->SetLocalScale(shown ? Vector3(1, 1, 1) : Vector3(0, 0, 0));
  if (shown && text) text->SetText(myLog);
}

}  // namespace velbrook::hoistling
