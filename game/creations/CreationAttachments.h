#pragma once

#include <string>
#include <vector>

namespace velbrook::engine {
template <class T>
class TypeDescriber;
}

namespace velbrook::hoistling {

// The one record of the four creation files. The field order is the files' key order, which
// other builds of the game read, so it interleaves the axes instead of sorting them.
struct CreationAttachments {
  std::vector<std::string> attachedObjects;
  std::vector<float> objectPositionsX;
  std::vector<float> objectRotationsX;
  std::vector<float> objectScalesX;
  std::vector<float> objectPositionsY;
  std::vector<float> objectRotationsY;
  std::vector<float> objectScalesY;
  std::vector<float> objectPositionsZ;
  std::vector<float> objectRotationsZ;
  std::vector<float> objectScalesZ;
  std::vector<int> sortingOrders;
  std::vector<std::string> connectedBodyNames;
  std::vector<float> anchorPositionsX;
  std::vector<float> anchorPositionsY;
  std::vector<float> connectedAnchorPositionsX;
  std::vector<float> connectedAnchorPositionsY;
  std::vector<std::string> currentConnectedHingeName;
  std::vector<std::string> subParents;
  std::vector<int> sortingNumbers;

  static void Describe(engine::TypeDescriber<CreationAttachments>& d);
};

}  // namespace velbrook::hoistling
