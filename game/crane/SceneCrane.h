#pragma once

namespace velbrook::engine {
class Component;
}

namespace velbrook::hoistling {

class CraneController;

// The crane of the level a component belongs to: the scene crane of the level loader's scene
// characters, else the first object tagged "Crane" in the same scene (a level opened on its
// own, before any level loader exists); null when the scene has none.
CraneController* FindSceneCrane(const engine::Component& from);

}  // namespace velbrook::hoistling
