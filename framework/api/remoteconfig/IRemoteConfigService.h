#pragma once

#include <any>
#include <functional>
#include <string>

namespace framework::api::remoteconfig {

// Values of the remote configuration: defaults, a fetch, and typed reads.
//
// Virtual functions cannot be templates, so each typed read is a template over an erased
// virtual: the template hands in a std::any holding T's empty value (T{}), an implementation
// replaces it with a value of the same type when it has one, and the template reads it back.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual void SetDefault(const std::string& key, const std::any& value, bool hardCode) = 0;
    // The callback, when given, learns whether the fetch succeeded.
    virtual void Fetch(std::function<void(bool)> callback) = 0;
    virtual bool Fetched() const = 0;

    template <class T>
    T Get(const std::string& key) {
        std::any value = T{};
        GetValue(key, value);
        return Read<T>(value);
    }
    virtual void GetValue(const std::string& key, std::any& value) = 0;

    template <class T>
    bool TryGet(const std::string& key, T& value) {
        std::any slot = T{};
        const bool found = TryGetValue(key, slot);
        value = Read<T>(slot);
        return found;
    }
    virtual bool TryGetValue(const std::string& key, std::any& value) = 0;

    template <class T>
    bool TryGetCached(const std::string& key, T& value) {
        std::any slot = T{};
        const bool found = TryGetCachedValue(key, slot);
        value = Read<T>(slot);
        return found;
    }
    virtual bool TryGetCachedValue(const std::string& key, std::any& value) = 0;

    template <class T>
    void GetStorage(const std::string& key, std::function<void(const T&)> handle) {
        std::function<void(const std::any&)> erased;
        if (handle) {
            erased = [handle = std::move(handle)](const std::any& value) {
                handle(Read<T>(value));
            };
        }
        GetStorageValue(key, T{}, std::move(erased));
    }
    // `emptyValue` holds T's empty value; the handle, when given, receives a T.
    virtual void GetStorageValue(const std::string& key, const std::any& emptyValue,
                                 std::function<void(const std::any&)> handle) = 0;

private:
    // A value of another type than asked for reads as the empty value.
    template <class T>
    static T Read(const std::any& value) {
        const T* typed = std::any_cast<T>(&value);
        return typed != nullptr ? *typed : T{};
    }
};

}  // namespace framework::api::remoteconfig
