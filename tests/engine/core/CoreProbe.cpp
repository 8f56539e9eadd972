/*
 * Makes the probe types and their members reachable by name. A test passes RegisterCoreProbes to
 * its TestWorld as a module, and each Describe pairs a name with a member, which is how JSON keys
 * find their fields.
 */
#include "tests/engine/core/CoreProbe.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::test {

void RegisterCoreProbes(Registrar& r) {
  r.Type<Probe>();
  r.Type<Nested>();
  r.Type<ProbeAsset>();
}

// These names are the keys in asset files and also appear in errors such as "ProbeAsset.count:
// ...", which tests compare word for word, so renaming one breaks both.
void ProbeAsset::Describe(TypeDescriber<ProbeAsset>& d) {
  d.Base<DataAsset>()
      .Field("count", &ProbeAsset::count)
      .Field("speed", &ProbeAsset::speed)
      .Field("mood", &ProbeAsset::mood)
      .Field("offset", &ProbeAsset::offset);
}

void Nested::Describe(TypeDescriber<Nested>& d) {
  d.Field("a", &Nested::a).Field("b", &Nested::b);
}

// The created counter and the calls list are not described, so they stay plain C++ members for
// tests to inspect.
void Probe::Describe(TypeDescriber<Probe>& d) {
  d.Base<Behaviour>()
      .Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Field("flag", &Probe::flag)
      .Field("label", &Probe::label)
      .Field("mood", &Probe::mood)
      .Field("offset", &Probe::offset)
      .Field("tint", &Probe::tint)
      .Field("numbers", &Probe::numbers)
      .Field("nested", &Probe::nested)
      .Field("records", &Probe::records)
      .Field("other", &Probe::other)
      .Field("target", &Probe::target)
      .Field("where", &Probe::where)
      .Field("onPoke", &Probe::onPoke)
      .Field("onCount", &Probe::onCount)
      .Method("Poke", &Probe::Poke)
      .Method("SetCount", &Probe::SetCount)
      .Method("SetSpeed", &Probe::SetSpeed)
      .Method("SetMood", &Probe::SetMood)
      .Method("Say", &Probe::Say)
      .Method("Meet", &Probe::Meet);
}

}  // namespace velbrook::test
