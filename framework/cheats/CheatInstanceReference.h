#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/cheats/CheatColorScheme.h"
#include "framework/cheats/CheatContext.h"

namespace framework::cheats {

// The registered form of a declaration T (CheatClass or CheatMethod) and what it shares with
// its owning class: hidden or not, colours, context.
template <class T>
class CheatInstanceReference {
public:
    virtual ~CheatInstanceReference() = default;

    const T& Data() const { return _data; }
    bool IsHidden() const { return _isHidden; }
    const std::optional<CheatColorScheme>& ColorScheme() const { return _colorScheme; }
    void SetColorScheme(std::optional<CheatColorScheme> scheme) {
        _colorScheme = std::move(scheme);
    }
    const std::optional<CheatContext>& Context() const { return _context; }
    const std::string& Id() const { return _data.Id; }
    const std::string& Name() const { return _data.Name; }

protected:
    CheatInstanceReference(T data, bool isHidden, std::optional<CheatContext> context)
        : _data(std::move(data)), _isHidden(isHidden), _context(std::move(context)) {}

    T _data;

private:
    bool _isHidden;
    std::optional<CheatColorScheme> _colorScheme;
    std::optional<CheatContext> _context;
};

}  // namespace framework::cheats
