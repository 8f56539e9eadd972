#pragma once

namespace velbrook::engine {

class Registrar;

// The kinds and systems of engine/camera.
void RegisterCameraModule(Registrar& r);

}  // namespace velbrook::engine
