#pragma once

namespace velbrook::engine {

class Registrar;

// The kinds and systems of engine/render.
void RegisterRenderModule(Registrar& r);

}  // namespace velbrook::engine
