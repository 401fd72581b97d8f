#pragma once

#include <string>

namespace engine::core {

// The text of a .txt, .json or .bytes file under the resource folder.
class TextAsset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

}  // namespace engine::core
