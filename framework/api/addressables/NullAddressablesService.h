#pragma once

#include <utility>
#include <vector>

#include "framework/api/addressables/IAddressablesService.h"
#include "ioc/Signal.h"

namespace framework::api::addressables {

// Loads nothing: no asset is loaded, loading or copied, and listeners are kept but never
// called. Only reads, so nothing is logged.
class NullAddressablesService final : public IAddressablesService {
public:
    ListenerId AddOnAssetUnloadedListener(Listener<const AssetPtr&> listener) override {
        return _onAssetUnloaded.AddListener(std::move(listener));
    }
    void RemoveOnAssetUnloadedListener(ListenerId id) override {
        _onAssetUnloaded.RemoveListener(id);
    }
    const std::vector<AssetPtr>& LoadedAssets() const override { return _loadedAssets; }
    int LoadedAssetsCount() const override { return 0; }
    int LoadingAssetsCount() const override { return 0; }
    int InstantiatedAssetsCount() const override { return 0; }

private:
    ioc::Signal<const AssetPtr&> _onAssetUnloaded;
    std::vector<AssetPtr> _loadedAssets;
};

}  // namespace framework::api::addressables
