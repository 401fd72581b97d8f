/*
 * Keeps one list of waiting requests per layer, the front one being next. CheckQueueType rules on
 * a new request: true tells the caller to open it now, false that it was dropped or queued. After
 * a close, CheckWindowQueue dispatches the follow-up, or lets the delay list advance if nothing
 * waits in the layer. Dispatching does not take a request out of its queue; WindowService does
 * that with RemoveOptionsFromQueue once the window is shown.
 */
#include "framework/windows/WindowQueueService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/windows/WindowClassName.h"
#include "ioc/TypeName.h"

namespace framework::windows {

namespace {

std::string Name() {
    return ioc::ShortTypeName<WindowQueueService>();
}

std::string RequestClassName(const OpenWindowRequest& request) {
    // A request without a type gives an empty name, so it can still be logged.
    return request.Type ? WindowClassName(*request.Type) : std::string();
}

}  // namespace

WindowQueueService::Queue& WindowQueueService::QueueOf(WindowLayers layer) {
    for (auto& [key, queue] : _windowsQueue) {
        if (key == layer) {
            return queue;
        }
    }
    // Adding a layer may move the stored queues, so a reference to another layer's queue must not
    // be held across this call.
    return _windowsQueue.emplace_back(layer, Queue{}).second;
}

// Unlike QueueOf it adds no entry; null means the layer has not been touched yet.
const WindowQueueService::Queue* WindowQueueService::FindQueue(WindowLayers layer) const {
    for (const auto& [key, queue] : _windowsQueue) {
        if (key == layer) {
            return &queue;
        }
    }
    return nullptr;
}

void WindowQueueService::AddOptionsToQueue(OpenWindowRequestPtr windowRequest, WindowLayers layer,
                                           bool addToEnd) {
    const std::string layerName = WindowLayerName(layer);
    if (windowRequest == nullptr) {
        engine::core::Log::Warning("Window request is null, layer: " + layerName + ". " + Name());
        return;
    }
    Queue& queue = QueueOf(layer);
    // A request waits at most once per layer. A repeated one keeps its present place, even if the
    // front was asked for.
    if (std::find(queue.begin(), queue.end(), windowRequest) != queue.end()) {
        engine::core::Log::Warning("Window " + RequestClassName(*windowRequest) + " in layer: " +
                                   layerName + " is already registered in queue!. " + Name());
        return;
    }
    // Read before the move below, after which windowRequest may be empty.
    const std::string className = RequestClassName(*windowRequest);
    if (addToEnd) {
        queue.push_back(std::move(windowRequest));
    } else {
        queue.insert(queue.begin(), std::move(windowRequest));
    }
    engine::core::Log::Info("Registering window " + className + " in layer: " + layerName +
                            " in queue. " + Name());
}

void WindowQueueService::RemoveOptionsFromQueue(const OpenWindowRequestPtr& openWindowRequest,
                                                WindowLayers layer) {
    if (openWindowRequest == nullptr) {
        engine::core::Log::Warning("Window type is null, layer: " + WindowLayerName(layer) + ". " +
                                   Name());
        return;
    }
    Queue& queue = QueueOf(layer);
    auto found = std::find(queue.begin(), queue.end(), openWindowRequest);
    // WindowService calls this for each window shown, so a request that never had to wait is
    // simply not found.
    if (found != queue.end()) {
        queue.erase(found);
    }
}

OpenWindowRequestPtr WindowQueueService::GetWindowFromQueue(WindowLayers layer) {
    const Queue* queue = FindQueue(layer);
    return queue == nullptr || queue->empty() ? nullptr : queue->front();
}

std::optional<std::vector<OpenWindowRequestPtr>> WindowQueueService::GetWindowsFromQueue(
    WindowLayers layer) {
    const Queue* queue = FindQueue(layer);
    if (queue == nullptr || queue->empty()) {
        return std::nullopt;
    }
    return *queue;
}

void WindowQueueService::CheckWindowQueue(WindowLayers layer,
                                          const OpenWindowRequestPtr& openWindowRequest) {
    const Queue* queue = FindQueue(layer);
    if (queue == nullptr || queue->empty()) {
        WindowDelayService->CheckDelayedWindows();
        return;
    }
    // Dispatches the request the caller chose when the hide began; the queue itself is only tested
    // for being empty.
    if (openWindowRequest != nullptr) {
        OpenWindowSignal->Dispatch(openWindowRequest);
    }
}

bool WindowQueueService::CheckQueueType(const OpenWindowRequestPtr& windowRequest,
                                        WindowLayers layer) {
    // A free layer takes the request at once, whatever its QueueOptions say. For a busy one
    // windowRequest must not be null, as it is read below.
    if (WindowsModel->GetOpenWindowsCount(layer) == 0) {
        return true;
    }
    switch (windowRequest->QueueOptions) {
        case QueueOptions::None:
            return false;
        case QueueOptions::Queued:
            AddOptionsToQueue(windowRequest, layer, true);
            return false;
        case QueueOptions::Force:
            // Emptied before the close, because WindowService takes the front of the queue as the
            // follow-up of the window it hides.
            QueueOf(layer).clear();
            CloseWindowSignal->Dispatch(layer);
            return true;
        case QueueOptions::ForceQueued:
            // With A open, B waiting and C requested, Restore makes the queue [A, B] and the next
            // call [C, A, B], so C opens first and A returns after it. The close comes last, since
            // it reads the front of the queue to pick what follows.
            Restore(layer);
            AddOptionsToQueue(windowRequest, layer, false);
            CloseWindowSignal->Dispatch(layer);
            return false;
    }
    return false;
}

void WindowQueueService::Restore(WindowLayers layer) {
    WindowRef open = WindowsModel->GetOpenWindows(layer);
    if (!open) {
        engine::core::Log::Warning("Window is empty, layer: " + WindowLayerName(layer) + ". " +
                                   Name());
        return;
    }
    // A window without open options adds nothing: the null request is refused there with a log
    // line.
    AddOptionsToQueue(open->OpenOptions(), layer, false);
}

bool WindowQueueService::IsWindowQueueUnique(WindowLayers layer,
                                             const OpenWindowRequestPtr& openWindowRequest) {
    std::optional<Queue> queue = GetWindowsFromQueue(layer);
    if (!queue) {
        return true;
    }
    return std::find(queue->begin(), queue->end(), openWindowRequest) == queue->end();
}

}  // namespace framework::windows
