#pragma once

namespace framework::render {

// The light mood of the time-of-day feature.
struct TimeOfDaySettings {
    // Strength of the whole effect; below 0.001 nothing is drawn.
    float Intensity = 1.0f;
    // Whether shadows and lights are hidden behind the scene's geometry.
    bool EnableDepthTesting = false;
    // The soft second blur pass (1) or the plain one (2).
    bool UseSoftBlur = true;
    // Kernel samples of the light blur, 1 to 32.
    int BlurWidth = 8;
    float BlurIntensity = 2.25f;

    template <class V>
    void VisitFields(V& v) {
        v("Intensity", Intensity);
        v("EnableDepthTesting", EnableDepthTesting);
        v("UseSoftBlur", UseSoftBlur);
        v("BlurWidth", BlurWidth);
        v("BlurIntensity", BlurIntensity);
    }
};

}  // namespace framework::render
