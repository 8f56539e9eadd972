// The object model is included by nearly every file; its headers declare JSON values but leave
// the parser (seconds of compile time per file) to the files that read or write them.
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/GameObject.h"

#ifdef INCLUDE_NLOHMANN_JSON_HPP_
#error \
    "an object-model header includes nlohmann/json.hpp; include engine/core/reflection/JsonFwd.h instead"
#endif
