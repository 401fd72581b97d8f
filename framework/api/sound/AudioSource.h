#pragma once

namespace framework::api::sound {

// The voice a sound plays on. The engine has no audio mixer yet, so no source is ever attached
// to one; the sound operations still hand out sources so callers can keep a result unchecked.
class AudioSource {};

}  // namespace framework::api::sound
