#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/api/windows/IWindowsModel.h"
#include "framework/windows/IWindowDelayService.h"
#include "framework/windows/IWindowQueueService.h"
#include "framework/windows/WindowSignals.h"
#include "ioc/Injector.h"

namespace framework::windows {

// Keeps each layer's waiting requests and applies a request's QueueOptions when its layer is
// busy.
class WindowQueueService final : public IWindowQueueService {
public:
    void Inject(ioc::Injector& in) {
        in(WindowsModel);
        in(WindowDelayService);
        in(OpenWindowSignal);
        in(CloseWindowSignal);
    }

    void AddOptionsToQueue(OpenWindowRequestPtr windowRequest, WindowLayers layer,
                           bool addToEnd) override;
    void RemoveOptionsFromQueue(const OpenWindowRequestPtr& openWindowRequest,
                                WindowLayers layer) override;
    OpenWindowRequestPtr GetWindowFromQueue(WindowLayers layer) override;
    std::optional<std::vector<OpenWindowRequestPtr>> GetWindowsFromQueue(
        WindowLayers layer) override;
    void CheckWindowQueue(WindowLayers layer,
                          const OpenWindowRequestPtr& openWindowRequest) override;
    bool CheckQueueType(const OpenWindowRequestPtr& windowRequest, WindowLayers layer) override;
    bool IsWindowQueueUnique(WindowLayers layer,
                             const OpenWindowRequestPtr& openWindowRequest) override;

    std::shared_ptr<api::windows::IWindowsModel> WindowsModel;
    std::shared_ptr<IWindowDelayService> WindowDelayService;
    std::shared_ptr<::framework::windows::OpenWindowSignal> OpenWindowSignal;
    std::shared_ptr<::framework::windows::CloseWindowSignal> CloseWindowSignal;

private:
    using Queue = std::vector<OpenWindowRequestPtr>;

    // The layer's list, made empty the first time the layer is touched.
    Queue& QueueOf(WindowLayers layer);
    const Queue* FindQueue(WindowLayers layer) const;
    // Puts the layer's open window's own request at the front.
    void Restore(WindowLayers layer);

    std::vector<std::pair<WindowLayers, Queue>> _windowsQueue;
};

}  // namespace framework::windows
