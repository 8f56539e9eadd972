#pragma once

#include <string>

#include "engine/core/reflection/CodecJson.h"
#include "engine/sequencer/BindingRef.h"

namespace velbrook::engine {

class PlayableGraph;

// The object a name stands for in the graph's director, or null.
Object* ResolveExposedReference(const PlayableGraph& graph, const std::string& name);

// A scene object named by a clip of a timeline asset. The asset holds only a name; each
// director maps names to objects of its scene (its "references").
//   clip field:     "follower": "MouseFollower"
//   director field: "references": { "MouseFollower": "ref:/Path/To/Mouse" }
template <class T>
struct ExposedReference {
  std::string exposedName;

  // The object this name stands for in the graph's director, or null.
  T* Resolve(const PlayableGraph& graph) const {
    if (exposedName.empty()) return nullptr;
    return BindingAs<T>(ResolveExposedReference(graph, exposedName));
  }
};

template <class T>
struct Codec<ExposedReference<T>> : NoRemap {
  static void Read(const Json& j, ExposedReference<T>& v, LoadContext& ctx) {
    if (j.is_null()) {
      v.exposedName.clear();
      return;
    }
    Codec<std::string>::Read(j, v.exposedName, ctx);
  }
  static Json Write(const ExposedReference<T>& v, SaveContext&) { return v.exposedName; }
};

}  // namespace velbrook::engine
