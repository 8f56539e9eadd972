#include "engine/sequencer/BindingRef.h"

#include "engine/core/reflection/CodecJson.h"

namespace velbrook::engine {

void Codec<BindingRef>::Read(const Json& j, BindingRef& v, LoadContext& ctx) {
  v.target.Reset();
  std::string text;
  if (!codec_detail::ParseRefText(j, text, ctx)) return;
  BindingRef* slot = &v;
  // Asked for as an object, so a text without "#Type" names the object itself.
  ctx.DeferRef(text, &TypeOf<GameObject>(), [slot](Object* target) -> std::string {
    slot->target = target;
    return {};
  });
}

Json Codec<BindingRef>::Write(const BindingRef& v, SaveContext&) {
  if (!v.target) return nullptr;
  return "ref:" + v.target->name();
}

void Codec<BindingRef>::Remap(BindingRef& v, const RemapTable& table) {
  if (!v.target) return;
  if (Object* copy = table.Find(v.target.id())) v.target = copy;
}

}  // namespace velbrook::engine
