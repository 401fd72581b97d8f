#pragma once

#include <string>
#include <vector>

namespace framework::sdk::ids {

// The application's identifiers for the outside services, authored as the data asset
// "ZorvIDHolder" so that no key is compiled into the code.
struct ZorvIDHolder {
    // One named identifier of BundleIDs' free list.
    struct NamedId {
        std::string name;
        std::string value;

        template <class V>
        void VisitFields(V& v) {
            v("name", name);
            v("value", value);
        }
    };

    struct BundleIDs {
        std::string iOS;
        std::string Android;
        std::string AppleID;
        std::vector<NamedId> Ids;

        template <class V>
        void VisitFields(V& v) {
            v("iOS", iOS);
            v("Android", Android);
            v("AppleID", AppleID);
            v("Ids", Ids);
        }
    };

    struct TenjinIds {
        // A secret of the deployment: never logged, never recorded.
        std::string APIKey;

        template <class V>
        void VisitFields(V& v) {
            v("APIKey", APIKey);
        }
    };

    BundleIDs bundleIds;
    TenjinIds tenjinIds;

    template <class V>
    void VisitFields(V& v) {
        v("bundleIds", bundleIds);
        v("tenjinIds", tenjinIds);
    }
};

}  // namespace framework::sdk::ids
