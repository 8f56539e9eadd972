// The object model is included by nearly every file; its headers declare JSON values but leave
// the parser (seconds of compile time per file) to the files that read or write them.
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#ifdef INCLUDE_NLOHMANN_JSON_HPP_
#error "an object-model header includes nlohmann/json.hpp; include engine/core/JsonFwd.h instead"
#endif
