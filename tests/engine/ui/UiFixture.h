#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// A runtime with input, the UI and the event system, and a helper that builds UI objects.
struct UiFixture : ::testing::Test {
    core::Runtime runtime;
    input::InputSystem& inputSystem =
        runtime.AddSystem(std::make_unique<input::InputSystem>(runtime.GetTime(), nullptr));
    UiSystem& ui = UiSystem::Install(runtime);

    UiFixture() {
        runtime.GetTime().SetFixedDeltaTime(1.0f / 60.0f);
        Resize(800, 600);
    }

    void Resize(int width, int height) {
        inputSystem.GetInput().SetScreenSize(width, height);
        ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    }

    // A canvas at the scene root, without a scaler unless a reference resolution is given.
    RectTransform& MakeCanvas(const std::string& name, int sortOrder = 0) {
        core::GameObject& object = runtime.CreateGameObject(name);
        auto& rect = object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().SetSortOrder(sortOrder);
        return rect;
    }

    // A UI object under a parent, placed by anchors, pivot, size and position.
    RectTransform& MakeRect(const std::string& name, RectTransform& parent,
                            math::Vector2 anchorMin = math::Vector2(0.5f),
                            math::Vector2 anchorMax = math::Vector2(0.5f),
                            math::Vector2 size = math::Vector2(100.0f),
                            math::Vector2 position = math::Vector2(0.0f),
                            math::Vector2 pivot = math::Vector2(0.5f)) {
        core::GameObject& object = runtime.CreateGameObject(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        rect.SetPivot(pivot);
        return rect;
    }

    // The screen corners of a rect after a layout: lower left and upper right.
    static std::pair<math::Vector2, math::Vector2> Bounds(const RectTransform& rect) {
        const auto corners = rect.ScreenCorners();
        return {corners[0], corners[2]};
    }
};

}  // namespace engine::ui
