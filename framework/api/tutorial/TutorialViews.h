#pragma once

namespace framework::api::tutorial {

// The view bases the tutorial services hand around; the tutorial views define them.
class BaseTutorialView;
class BaseTutorialUtilityView;

}  // namespace framework::api::tutorial
