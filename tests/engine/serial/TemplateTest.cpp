/*
 * Copies object trees, both from templates loaded as resources and from live objects, and checks
 * what the copies refer to. References inside the tree must lead into the same copy, references to
 * things outside it stay as they were, and the source must not change. The awake count kept by
 * Mover tells a dormant template, at 0, from an active copy, at 1.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/serial/Template.h"
#include "tests/engine/serial/SerialFixture.h"

namespace engine::serial::testing {
namespace {

class TemplateTest : public SerialFixture {};

// The position, the speed of 2 and the child named Face come from the resource Templates/Card, so
// a change to that data must be matched here.
TEST_F(TemplateTest, EachInstanceIsAnIndependentCopyWithItsOwnReferences) {
    const auto card = resources.Load<Template>("Templates/Card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Root().GetComponent<Mover>()->awakeCount, 0);  // templates stay dormant

    core::GameObject& table = runtime.CreateGameObject("Table");
    core::GameObject& first = reader->Instantiate(*card, &table.GetTransform());
    core::GameObject& second = reader->Instantiate(*card);

    EXPECT_EQ(first.GetTransform().GetParent(), &table.GetTransform());
    EXPECT_EQ(second.GetTransform().GetParent(), nullptr);
    EXPECT_EQ(&second.GetScene(), &runtime.GetActiveScene());
    EXPECT_EQ(second.GetTransform().GetLocalPosition(), math::Vector3(1, 2, 3));
    for (core::GameObject* copy : {&first, &second}) {
        Mover& mover = *copy->GetComponent<Mover>();
        core::Transform* faceTransform = copy->GetTransform().Find("Face");
        ASSERT_NE(faceTransform, nullptr);
        core::GameObject* face = &faceTransform->GetGameObject();
        EXPECT_EQ(mover.awakeCount, 1);
        // Finding 2 and not the default 1 shows that the fields were copied before Awake ran.
        EXPECT_EQ(mover.speedAtAwake, 2.0f);
        // The target is compared with the Face of this same copy, so a reference into the template
        // or the other copy fails.
        EXPECT_EQ(mover.target.Get(), face);
        const AllKinds& kinds = *face->GetComponent<AllKinds>();
        EXPECT_EQ(kinds.mover.Get(), &mover);
        EXPECT_EQ(kinds.object.Get(), copy);
        EXPECT_EQ(kinds.note, resources.Load<core::TextAsset>("Notes/hello"));
    }
    // Changing one copy must reach neither its sibling nor the template, which both stay at 2.
    first.GetComponent<Mover>()->speed = 9;
    EXPECT_EQ(second.GetComponent<Mover>()->speed, 2.0f);
    EXPECT_EQ(card->Root().GetComponent<Mover>()->speed, 2.0f);
    EXPECT_EQ(card->Root().GetComponent<Mover>()->awakeCount, 0);
}

TEST_F(TemplateTest, AnInactiveTemplateGivesInactiveInstances) {
    const auto hidden = resources.Load<Template>("Templates/Hidden");
    ASSERT_TRUE(hidden);
    core::GameObject& copy = reader->Instantiate(*hidden);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.GetComponent<Mover>()->awakeCount, 0);
    // Awake was held back while the copy was inactive. It runs within this call, as the count is
    // checked with no frame between.
    copy.SetActive(true);
    EXPECT_EQ(copy.GetComponent<Mover>()->awakeCount, 1);
    EXPECT_EQ(copy.GetComponent<Mover>()->speedAtAwake, 4.0f);
}

TEST_F(TemplateTest, TemplatesOfAFolderLoadInPathOrderAndShowTheirComponents) {
    const auto templates = resources.LoadAll<Template>("Templates");
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0]->Root().GetName(), "Card");
    EXPECT_EQ(templates[1]->Root().GetName(), "Hidden");
    EXPECT_NE(templates[1]->Root().GetComponent<Mover>(), nullptr);
    // Loading the folder and loading by path must give the same instance, not two equal ones.
    EXPECT_EQ(templates[0], resources.Load<Template>("Templates/Card"));
}

TEST_F(TemplateTest, CloningALiveObjectRemapsInnerReferencesAndKeepsOuterOnes) {
    core::GameObject& outside = runtime.CreateGameObject("Outside");
    core::GameObject& bus = runtime.CreateGameObject("Bus");
    Mover& mover = bus.AddComponent<Mover>();
    mover.speed = 6;
    core::GameObject& seat = runtime.GetActiveScene().CreateGameObject("Seat", &bus.GetTransform());
    mover.target = &seat;
    AllKinds& kinds = seat.AddComponent<AllKinds>();
    kinds.mover = &mover;
    // Outside is not part of the tree under Bus, so the clone has to keep pointing at this object
    // and its transform.
    kinds.object = &outside;
    kinds.place = &outside.GetTransform();
    // This definition has no resource path, so the clone can get it only by sharing the pointer,
    // not by loading it again.
    kinds.definition = std::make_shared<const Definition>(Definition{"made in code", 3, nullptr});
    kinds.note = resources.Load<core::TextAsset>("Notes/hello");
    seat.SetActive(false);

    core::GameObject& clone = reader->Instantiate(bus, &outside.GetTransform());
    EXPECT_EQ(clone.GetTransform().GetParent(), &outside.GetTransform());
    Mover& cloneMover = *clone.GetComponent<Mover>();
    EXPECT_NE(&cloneMover, &mover);
    // The speed was set to 6 after the original got its Mover, and the clone already had it in its
    // own Awake.
    EXPECT_EQ(cloneMover.speedAtAwake, 6.0f);
    ASSERT_EQ(clone.GetTransform().ChildCount(), 1u);
    core::GameObject& cloneSeat = clone.GetTransform().GetChild(0)->GetGameObject();
    EXPECT_FALSE(cloneSeat.ActiveSelf());
    EXPECT_EQ(cloneMover.target.Get(), &cloneSeat);
    const AllKinds& cloneKinds = *cloneSeat.GetComponent<AllKinds>();
    EXPECT_EQ(cloneKinds.mover.Get(), &cloneMover);
    EXPECT_EQ(cloneKinds.object.Get(), &outside);
    EXPECT_EQ(cloneKinds.place.Get(), &outside.GetTransform());
    EXPECT_EQ(cloneKinds.definition, kinds.definition);
    EXPECT_EQ(cloneKinds.note, kinds.note);
}

}  // namespace
}  // namespace engine::serial::testing
