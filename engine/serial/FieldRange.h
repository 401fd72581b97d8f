#pragma once

namespace engine::serial {

// The values an authored number may take, both ends included. A field listed with one
// (`v("speed", speed, FieldRange<float>{0.0f, 100.0f})`) refuses a value outside it at load,
// naming the file and the field; writers and other visitors ignore it.
template <class T>
struct FieldRange {
    T min;
    T max;
};

}  // namespace engine::serial
