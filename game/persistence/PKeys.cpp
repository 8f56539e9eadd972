/*
 * Fills the string tables that turn an episode number or a list position into the name of a saved
 * value. The three per-episode tables are generated by PerEpisode from a prefix and a suffix,
 * while the rest are written out because their names follow no single pattern. The strings are the
 * save format itself, so respelling one leaves a value already saved under the old name unread.
 * The tables are filled during static initialization, so a static initializer in another source
 * file must not read them, as the order between files is not fixed.
 */
#include "game/persistence/PKeys.h"

namespace velbrook::hoistling {

namespace {
// Index 0 belongs to no episode; "default" is shared by two tables.
std::array<std::string, PKeys::kEpisodeCount> PerEpisode(const std::string& first,
                                                         const std::string& prefix,
                                                         const std::string& suffix) {
  // The array starts as empty strings and is then filled completely, slot 0 from first and slots 1
  // to 10 by the loop.
  std::array<std::string, PKeys::kEpisodeCount> keys;
  keys[0] = first;
  // Starts at 1 so that the episode number is the index, with no subtraction at the point of use.
  // The number is written without padding: with prefix "ep" and suffix "Finished", n = 3 gives
  // "ep3Finished" and n = 10 gives "ep10Finished".
  for (int n = 1; n < PKeys::kEpisodeCount; ++n) keys[n] = prefix + std::to_string(n) + suffix;
  return keys;
}
}  // namespace

// Holds "default" and then "LevelReachedEp1" to "LevelReachedEp10". Raising kEpisodeCount adds
// names at the end and leaves the existing ones as they are.
const std::array<std::string, PKeys::kEpisodeCount> PKeys::LevelReachedInEpisode =
    PerEpisode("default", "LevelReachedEp", "");
// Slot 0 has a name of its own here, so a value stored under it cannot collide with slot 0 of the
// other two per-episode tables.
const std::array<std::string, PKeys::kEpisodeCount> PKeys::LastLevelPlayedInEpisode =
    PerEpisode("LastLevelDefault", "LastLevelEp", "");
// The number sits in the middle of these names, which is why PerEpisode takes a suffix. Slot 0 is
// the same string as slot 0 of LevelReachedInEpisode, so the two would name one stored value if
// they were ever used as keys.
const std::array<std::string, PKeys::kEpisodeCount> PKeys::FinishedEpisode =
    PerEpisode("default", "ep", "Finished");

// Not indexed by episode number: the position is the number in the name minus 5, so "ep7Tool" is
// at index 2.
const std::array<std::string, 3> PKeys::Tools = {"ep5Tool", "ep6Tool", "ep7Tool"};

// The first 24 names count up in tens, so index i holds number (i + 1) * 10: index 9 is
// "S_10_100_C". The closing letter follows no regular sequence, so a name cannot be computed from
// its index and has to be looked up. The last three entries, at 24 to 26, break the numbering.
// "BoatHelm" and "Windmill" also appear in SpaceShuttleObjects and are the same key there, whereas
// "Tree3" and that table's "Tree_3" are different keys.
const std::array<std::string, 27> PKeys::SpaceShuttleTutorials = {
    "S_10_10_M",  "S_10_20_M",  "S_10_30_M",  "S_10_40_E",  "S_10_50_C",  "S_10_60_M",
    "S_10_70_E",  "S_10_80_C",  "S_10_90_S",  "S_10_100_C", "S_10_110_E", "S_10_120_S",
    "S_10_130_C", "S_10_140_E", "S_10_150_M", "S_10_160_C", "S_10_170_E", "S_10_180_S",
    "S_10_190_M", "S_10_200_M", "S_10_210_M", "S_10_220_M", "S_10_230_M", "S_10_240_M",
    "BoatHelm",   "Windmill",   "Tree3"};

// The spelling is uneven, with "chains" in lower case and underscores only in the tree names, and
// has to stay so to match what is saved.
const std::array<std::string, 9> PKeys::SpaceShuttleObjects = {
    "BoatHelm", "Rockets", "chains", "Tree_1", "Tree_2", "Tree_3", "Disco", "Windmill", "Antenna"};

// Grouped by the prefix: E05 takes indices 0 to 20, E06 21 to 41 and E07 42 to 59. Where several
// entries share a level, the first has the bare name and the later ones append 2, 3 and so on. A
// closing digit is therefore not always a counter: "E07_008_AlternatingWreckingBall2" is the first
// entry of its level and "E07_008_AlternatingWreckingBall22" the second. The size is repeated in
// the header and both must change together; too many names fail to compile, but too few leave
// empty strings at the end.
const std::array<std::string, 60> PKeys::Marshmallows = {"E05_003_TeamWork",
                                                         "E05_004_BuildStaircase",
                                                         "E05_004_BuildStaircase2",
                                                         "E05_005_StrengthenCooperation",
                                                         "E05_005_StrengthenCooperation2",
                                                         "E05_006_DorizavedJump",
                                                         "E05_006_DorizavedJump2",
                                                         "E05_007_RedoingJump",
                                                         "E05_007_RedoingJump2",
                                                         "E05_008_TransportMouse",
                                                         "E05_008_TransportMouse2",
                                                         "E05_008_TransportMouse3",
                                                         "E05_009_SimultaneousCooperation",
                                                         "E05_009_SimultaneousCooperation2",
                                                         "E05_010_ReinforceLearning",
                                                         "E05_010_ReinforceLearning2",
                                                         "E05_010_ReinforceLearning3",
                                                         "E05_011_FindingSecondTool",
                                                         "E05_011_FindingSecondTool2",
                                                         "E05_011_FindingSecondTool3",
                                                         "E05_011_FindingSecondTool4",
                                                         "E06_002_LearnWreckingBall",
                                                         "E06_003_ReinforceWreckingBall",
                                                         "E06_004_BreakingWoodenBeam",
                                                         "E06_004_BreakingWoodenBeam2",
                                                         "E06_005_WreckingBall",
                                                         "E06_005_WreckingBall2",
                                                         "E06_006_MoreWreckingBall",
                                                         "E06_006_MoreWreckingBall2",
                                                         "E06_007_ReinforceCollaboration",
                                                         "E06_007_ReinforceCollaboration2",
                                                         "E06_008_MoreCollaboration",
                                                         "E06_008_MoreCollaboration2",
                                                         "E06_009_Scrapcrabs",
                                                         "E06_009_Scrapcrabs2",
                                                         "E06_010_ReviewLearning",
                                                         "E06_010_ReviewLearning2",
                                                         "E06_010_ReviewLearning3",
                                                         "E06_010_ReviewLearning4",
                                                         "E06_011_Conclusion",
                                                         "E06_011_Conclusion2",
                                                         "E06_011_Conclusion3",
                                                         "E07_002_MasrhmallowCannon",
                                                         "E07_003_ReinforceCannon",
                                                         "E07_003_ReinforceCannon2",
                                                         "E07_004_BringBackWreckingBall",
                                                         "E07_004_BringBackWreckingBall2",
                                                         "E07_005_AlternatingWreckingBall",
                                                         "E07_005_AlternatingWreckingBall2",
                                                         "E07_006_ReinforceCannon",
                                                         "E07_007_AlternatingHook",
                                                         "E07_007_AlternatingHook2",
                                                         "E07_008_AlternatingWreckingBall2",
                                                         "E07_008_AlternatingWreckingBall22",
                                                         "E07_009_AlternatingWithTheHook",
                                                         "E07_010_AlternatingWreckingBall3",
                                                         "E07_010_AlternatingWreckingBall32",
                                                         "E07_011_Conclusion",
                                                         "E07_011_Conclusion2",
                                                         "E07_011_Conclusion3"};

}  // namespace velbrook::hoistling
