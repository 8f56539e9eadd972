#pragma once

namespace velbrook::hoistling::tools {

// Zero-delay-feedback state-variable filter. The cutoff may change on every sample, which the
// sweeping effects (whoosh, splash) rely on.
class StateVariableFilter {
 public:
  struct Output {
    double low;
    double band;
    double high;
  };

  Output Process(double input, double cutoffHz, double q);

 private:
  double state1 = 0.0;
  double state2 = 0.0;
};

class OnePoleLowpass {
 public:
  double Process(double input, double cutoffHz);

 private:
  double state = 0.0;
};

}  // namespace velbrook::hoistling::tools
