#pragma once

namespace framework::cheats {

// Marks a method as a template instantiated once per value of an enumerator; its first
// parameter receives the value. Instances carry the number of their value.
struct LinkedCheat {
    int LinkId = 0;
};

}  // namespace framework::cheats
