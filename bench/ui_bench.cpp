/*
 * Measures what a steady screen of widgets costs the UI system on the processor, using a render
 * backend that needs no window. One scene is built in code and shared in shape by two benchmarks:
 * the first leaves it unchanged between passes, the second alters one text before each pass. Both
 * call layout and then batching directly instead of running a whole runtime frame, so the other
 * systems stay out of the timed loop.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine::ui;

// Creates an object with a rectangle of the given size. A null parent leaves it at the root, as
// for the canvas; otherwise it is attached before the rectangle is added.
RectTransform& Make(engine::core::Runtime& runtime, const std::string& name, RectTransform* parent,
                    engine::math::Vector2 size) {
    engine::core::GameObject& object = runtime.CreateGameObject(name);
    if (parent != nullptr) {
        object.GetTransform().SetParent(&parent->GetTransform(), false);
    }
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

// A facility list: a canvas with a scaler, a grid of 40 cards under a canvas group, each card a
// background image, an icon-sized image, a title text, a price text and a button: 200 widgets.
struct FacilityListUi {
    // Declared before the runtime, whose render system is given a reference to it: members are
    // destroyed in reverse order, so the backend outlives the runtime.
    engine::render::NullRenderBackend backend{{1280, 720}};
    engine::core::Runtime runtime;
    UiSystem* ui = nullptr;
    // The price text of each card in creation order, so prices[0] belongs to the first card. The
    // pointers are usable only while the runtime keeps those components.
    std::vector<Text*> prices;

    FacilityListUi() {
        runtime.AddSystem(std::make_unique<engine::render::ShaderLibrary>(
            std::string(DEPOT_SOURCE_DIR) + "/assets/shaders"));
        runtime.AddSystem(
            std::make_unique<engine::render::RenderSystem>(backend, runtime.GetTime()));
        ui = &UiSystem::Install(runtime);
        RectTransform& canvas = Make(runtime, "Canvas", nullptr, {0, 0});
        canvas.GetGameObject().AddComponent<Canvas>();
        canvas.GetGameObject().AddComponent<CanvasScaler>().SetReferenceResolution({1280, 720});
        RectTransform& list = Make(runtime, "List", &canvas, {1200, 680});
        list.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.9f);
        auto& grid = list.GetGameObject().AddComponent<GridLayoutGroup>();
        // Five cells and their four gaps take 5 * 230 + 4 * 8 = 1182 of the list's 1200 units; a
        // sixth would need 1420.
        grid.SetCellSize({230, 80});
        grid.SetSpacing({8, 8});
        for (int i = 0; i < 40; ++i) {
            RectTransform& card = Make(runtime, "Card", &list, {230, 80});
            card.GetGameObject().AddComponent<Image>().SetColor({0.95f, 0.95f, 0.9f, 1});
            RectTransform& icon = Make(runtime, "Icon", &card, {48, 48});
            icon.SetAnchoredPosition({-80, 0});
            icon.GetGameObject().AddComponent<Image>().SetColor({0.2f, 0.4f, 0.8f, 1});
            RectTransform& title = Make(runtime, "Title", &card, {140, 30});
            title.SetAnchoredPosition({30, 18});
            title.GetGameObject().AddComponent<Text>().SetText(std::to_string(i) + " charging");
            RectTransform& price = Make(runtime, "Price", &card, {80, 24});
            price.SetAnchoredPosition({0, -20});
            auto& priceText = price.GetGameObject().AddComponent<Text>();
            // Each card gets its own strings: card 7 reads "7 charging" and "700 coins".
            priceText.SetText(std::to_string(100 * i) + " coins");
            prices.push_back(&priceText);
            RectTransform& buy = Make(runtime, "Buy", &card, {60, 28});
            buy.SetAnchoredPosition({70, -20});
            buy.GetGameObject().AddComponent<Image>().SetColor({0.96f, 0.75f, 0.16f, 1});
            buy.GetGameObject().AddComponent<Button>();
        }
        runtime.Frame();
    }
};

// Layout, batching and recording of a steady frame of the whole UI.
void BM_TwoHundredWidgetFrame(benchmark::State& state) {
    FacilityListUi scene;
    // Together with the frame run by the constructor this makes two before counting starts, which
    // keeps first-time work out of the figures.
    scene.runtime.Frame();
    const uint64_t before = engine::core::AllocationCounter::Count();
    int64_t frames = 0;
    for (auto _ : state) {
        scene.ui->Layout();
        scene.ui->Batch();
        // Keeps the compiler from treating the batched vertices as unused.
        benchmark::DoNotOptimize(scene.ui->GetBatcher().Vertices().data());
        ++frames;
    }
    state.counters["allocsPerFrame"] =
        static_cast<double>(engine::core::AllocationCounter::Count() - before) /
        static_cast<double>(frames);
    state.counters["drawCalls"] = static_cast<double>(scene.ui->GetBatcher().Batches().size());
    // A quad has four vertices, so 800 vertices count as 200 quads.
    state.counters["quads"] = static_cast<double>(scene.ui->GetBatcher().Vertices().size() / 4);
}
BENCHMARK(BM_TwoHundredWidgetFrame);

// The same with one price changing every frame, which lays its text out again.
void BM_TwoHundredWidgetFrameWithChangingText(benchmark::State& state) {
    FacilityListUi scene;
    int value = 0;
    for (auto _ : state) {
        // Alternating two strings makes the text differ from the one before on every pass; setting
        // the same one again would not be a change. Both have six characters, so the amount of
        // text stays equal.
        scene.prices[0]->SetText(value % 2 == 0 ? "$1,200" : "$1,250");
        ++value;
        scene.ui->Layout();
        scene.ui->Batch();
        benchmark::DoNotOptimize(scene.ui->GetBatcher().Vertices().data());
    }
}
BENCHMARK(BM_TwoHundredWidgetFrameWithChangingText);

}  // namespace
