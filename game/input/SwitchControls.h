#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Event.h"
#include "game/core/Singleton.h"

namespace velbrook::hoistling {

enum class SwitchGameType { SOLO = 0, COOP = 1 };

// Values of the events that GetSwitchControlEvent hands out (the face buttons and the pad).
enum class SwitchControlEvents {
  X_PRESSED = 0,
  X_RELSEASED = 1,
  Y_PRESSED = 2,
  Y_RELSEASED = 3,
  A_PRESSED = 4,
  A_RELEASED = 5,
  B_PRESSED = 6,
  B_RELEASED = 7,
  LEFT_PRESSED = 8,
  LEFT_RELEASED = 9,
  RIGHT_PRESSED = 10,
  RIGHT_RELEASED = 11,
  UP_PRESSED = 12,
  UP_RELEASED = 13,
  DOWN_PRESSED = 14,
  DOWN_RELEASED = 15,
};

// The game's gamepad hub: one event per button press and release, the sticks by name, and the
// game type. It reads the engine's first gamepad every frame; with none connected nothing fires
// and every axis reads 0, so subscribers work the same on a touch screen.
//
// The stick axes, the pressed button and the held times belong to the hub of the running game
// rather than to the process; the static lookups read them from the registered hub.
class SwitchControls : public Singleton<SwitchControls> {
 public:
  static constexpr size_t kButtonCount = 22;

  SwitchGameType GameType = SwitchGameType::SOLO;
  engine::Event<> X_pressed, Y_pressed, A_pressed, B_pressed;
  engine::Event<> X_released, Y_released, A_released, B_released;
  engine::Event<> LEFT_pressed, RIGHT_pressed, UP_pressed, DOWN_pressed;
  engine::Event<> LEFT_released, RIGHT_released, UP_released, DOWN_released;
  engine::Event<> PLUS_pressed, MINUS_pressed, PLUS_released, MINUS_released;
  engine::Event<> L_pressed, R_pressed, ZL_pressed, ZR_pressed;
  engine::Event<> L_released, R_released, ZL_released, ZR_released;
  engine::Event<> L_STICK_LEFT_pressed, L_STICK_RIGHT_pressed, L_STICK_UP_pressed,
      L_STICK_DOWN_pressed;
  engine::Event<> L_STICK_LEFT_released, L_STICK_RIGHT_released, L_STICK_UP_released,
      L_STICK_DOWN_released;
  engine::Event<> R_STICK_LEFT_pressed, R_STICK_RIGHT_pressed, R_STICK_UP_pressed,
      R_STICK_DOWN_pressed;
  engine::Event<> R_STICK_LEFT_released, R_STICK_RIGHT_released, R_STICK_UP_released,
      R_STICK_DOWN_released;

  std::vector<std::string> buttonList;
  std::vector<std::string> currentCountList;
  std::map<std::string, float> countHolder;
  std::string btn;
  float RX = 0, RY = 0, LX = 0, LY = 0;
  engine::Vector3 R_Angle{0, 0, 0}, R_Acceleration{0, 0, 0}, L_Angle{0, 0, 0},
      L_Acceleration{0, 0, 0};
  engine::Quaternion MotionQuaternion = glm::identity<engine::Quaternion>();
  float RightJoystickSensitivity = 0.2f;
  float LeftJoystickSensitivity = 1;
  float DeadzoneSetting = 0.1f;
  bool blockInteraction = false;
  std::string buttonPressedNow;

  SwitchControls();

  // "RX", "RY", "LX", "LY", "AngleX", "AngleY", "AngleZ"; 0 for any other name or no hub.
  static float getAxisVal(const std::string& name);
  // "Angle", "Acceleration", "Acceleration_L"; zero for other names or while blocked.
  static engine::Vector3 getVectorVal(const std::string& name);
  static engine::Quaternion GetQuaternion();
  static bool IsButtonPressed(const std::string& name);
  static void ManuallyResetButton(const std::string& name);
  static float GetPressedTime(const std::string& name);

  // The event of a face button or pad direction (values 0 to 15); none, with a warning, else.
  engine::Event<>* GetSwitchControlEvent(int value);
  void SetGameType(SwitchGameType type);
  void ResetCounter(const std::string& name);
  void setButtonPressedNow(const std::string& name) { buttonPressedNow = name; }

  void OnUpdate() override;

  static void Describe(engine::TypeDescriber<SwitchControls>& d);

 private:
  struct ButtonEvents {
    engine::Event<>* pressed;
    engine::Event<>* released;
  };
  std::array<ButtonEvents, kButtonCount> Events();
  // Whether each named button is held now, read from the engine's gamepad.
  std::array<bool, kButtonCount> ReadButtons() const;
  float DeadZoned(float value) const;
  void Press(size_t index, const ButtonEvents& events);
  void Release(size_t index, const ButtonEvents& events);

  std::array<bool, kButtonCount> held_{};
};

}  // namespace velbrook::hoistling
