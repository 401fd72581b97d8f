/*
 * Runs a ProjectVersionView for one frame and checks that its whole object has left the scene, so
 * the `label` reference must not be used after that frame.
 */
#include "framework/ui/ProjectVersionView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace framework::ui {
namespace {

TEST(ProjectVersionViewTest, TheLabelRemovesItsObjectWhenCreated) {
    engine::core::Runtime runtime;
    engine::core::GameObject& label = runtime.CreateGameObject("Version");
    label.AddComponent<ProjectVersionView>();
    runtime.Frame();
    EXPECT_EQ(runtime.GetActiveScene().Find("Version"), nullptr);
}

}  // namespace
}  // namespace framework::ui
