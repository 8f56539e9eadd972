/*
 * Builds a small level by hand and checks how a controller switches the mask mode of sprites and
 * the shader of a mesh. Enabled, it sets sprites to show outside the mask and the mesh to the
 * opaque shader; disabled, it sets them to show inside the mask and the mesh to the other shader.
 * The controller's object is built inactive, so a test can adjust it first and then activate it
 * and run a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/HideControllor.h"
#include "game/levels/TimelineReferences.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using Mask = SpriteMaskInteraction;

// A level's three groups with a renderer at every place the controller looks, and some it
// must leave alone.
class HideControllorSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& graphics = world.Create("graphic");
    GameObject& hill = world.Create("Hill", &graphics);
    hillSprite = &hill.AddComponent<SpriteRenderer>();
    GameObject& house = world.Create("House", &hill);
    houseMesh = &house.AddComponent<MeshRenderer>();
    // A shader that neither state uses, so a change to either one can be seen.
    houseMesh->material.shader = "Sprites/Default";
    house.AddComponent<SpriteRenderer>();  // a mesh is taken instead of the sprite
    GameObject& window = world.Create("Window", &house);
    windowSprite = &window.AddComponent<SpriteRenderer>();
    // Lies four levels below the group (Hill, House, Window, Curtain), one deeper than the
    // controller goes; Window, at the third, is still switched.
    GameObject& tooDeep = world.Create("Curtain", &window);
    deepSprite = &tooDeep.AddComponent<SpriteRenderer>();

    GameObject& logic = world.Create("logic");
    GameObject& crate = world.Create("Crate", &logic);
    crateSprite = &crate.AddComponent<SpriteRenderer>();
    // The name matters as spelled here: the ship below this child is switched, while the label at
    // the same depth under OtherCollider is left alone.
    GameObject& pickUp = world.Create("PicupCollider", &crate);
    GameObject& ship = world.Create("Ship", &pickUp);
    shipSprite = &ship.AddComponent<SpriteRenderer>();
    GameObject& other = world.Create("OtherCollider", &crate);
    GameObject& hidden = world.Create("Label", &other);
    ignoredSprite = &hidden.AddComponent<SpriteRenderer>();

    GameObject& background = world.Create("background");
    GameObject& sky = world.Create("Sky", &background);
    skySprite = &sky.AddComponent<SpriteRenderer>();

    GameObject& hole = world.Create("MouseHole");
    holeSprite = &hole.AddComponent<SpriteRenderer>();
    GameObject& extra = world.Create("Extra");
    extraSprite = &extra.AddComponent<SpriteRenderer>();

    GameObject& holder = world.Create("HideControllor");
    // Switched off before the component is added, so the controller does not start until its
    // references are filled in and a test activates it.
    holder.SetActive(false);
    controller = &holder.AddComponent<HideControllor>();
    auto& references = world.CreateWith<TimelineReferences>("TimelineReferences");
    references.graphic = &graphics;
    references.logic = &logic;
    references.background = &background;
    controller->timelineReferences = &references;
    controller->MouseHoleBackground = holeSprite;
    controller->extraSprites = {extraSprite};
  }

  // The sprites that share the same mode in both states. The mouse hole is left out because it
  // goes to None when switched off, and the deep and ignored sprites because they must never
  // change.
  std::vector<SpriteRenderer*> Switched() const {
    return {hillSprite, windowSprite, crateSprite, shipSprite, skySprite, extraSprite};
  }

  GameTestWorld world;
  HideControllor* controller = nullptr;
  // Raw pointers without initial values: SetUp fills them, and they are valid only while the
  // objects they point to exist.
  SpriteRenderer *hillSprite, *windowSprite, *deepSprite, *crateSprite, *shipSprite, *ignoredSprite,
      *skySprite, *holeSprite, *extraSprite;
  MeshRenderer* houseMesh;
};

TEST_F(HideControllorSceneTest, StartsHiddenInsideTheMouseholeMask) {
  controller->gameObject().SetActive(true);
  world.RunFrames(1);

  for (SpriteRenderer* sprite : Switched()) {
    EXPECT_EQ(sprite->maskInteraction, Mask::VisibleOutsideMask) << sprite->gameObject().name();
  }
  EXPECT_EQ(holeSprite->maskInteraction, Mask::VisibleOutsideMask);
  EXPECT_EQ(houseMesh->material.shader, "Self-Illumin_opaque");
  // These two keep the mode they were created with, which shows that the search stops at the right
  // places.
  EXPECT_EQ(deepSprite->maskInteraction, Mask::None);
  EXPECT_EQ(ignoredSprite->maskInteraction, Mask::None);
  EXPECT_TRUE(world.Logged("ship"));
}

TEST_F(HideControllorSceneTest, WithoutStartHideTheMeshesTakeTheNormalShaderOnly) {
  // Has to be set before activation, since the choice is made when the controller starts.
  controller->startHide = false;
  controller->gameObject().SetActive(true);
  world.RunFrames(1);

  for (SpriteRenderer* sprite : Switched()) EXPECT_EQ(sprite->maskInteraction, Mask::None);
  // The mesh does change, from the shader given in SetUp, although no sprite was touched.
  EXPECT_EQ(houseMesh->material.shader, "Self-Illumin_notOpaque");
}

TEST_F(HideControllorSceneTest, SwitchingOffAndOnAgainRestoresEveryRenderer) {
  controller->gameObject().SetActive(true);
  world.RunFrames(1);

  // Turns off the component alone while its object stays active; the last test takes the other way
  // and deactivates the object.
  controller->SetEnabled(false);
  for (SpriteRenderer* sprite : Switched()) {
    // Switching off does not bring back the original None: the sprites now show inside the mask.
    EXPECT_EQ(sprite->maskInteraction, Mask::VisibleInsideMask) << sprite->gameObject().name();
  }
  EXPECT_EQ(holeSprite->maskInteraction, Mask::None);
  EXPECT_EQ(houseMesh->material.shader, "Self-Illumin_notOpaque");

  // No frame runs between the switch and the checks, so the change has to happen within the call
  // itself.
  controller->SetEnabled(true);
  for (SpriteRenderer* sprite : Switched()) {
    EXPECT_EQ(sprite->maskInteraction, Mask::VisibleOutsideMask) << sprite->gameObject().name();
  }
  EXPECT_EQ(holeSprite->maskInteraction, Mask::VisibleOutsideMask);
  EXPECT_EQ(houseMesh->material.shader, "Self-Illumin_opaque");
}

TEST_F(HideControllorSceneTest, ARendererDestroyedWithTheLevelIsSkippedWhenSwitchingOff) {
  controller->gameObject().SetActive(true);
  world.RunFrames(1);
  // The controller collected this renderer when it started, so its list now has an entry whose
  // object is gone.
  DestroyNow(&crateSprite->gameObject());

  controller->gameObject().SetActive(false);
  // Only the hill is checked: Switched() would also hand out the pointer to the destroyed crate
  // sprite.
  EXPECT_EQ(hillSprite->maskInteraction, Mask::VisibleInsideMask);
}

}  // namespace
}  // namespace velbrook::hoistling
