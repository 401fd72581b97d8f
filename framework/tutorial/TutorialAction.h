#pragma once

namespace framework::tutorial {

// One action of a tutorial step's script, run when the step reaches it; it answers whether it
// did what it was asked, so the script can take its failure branch.
class TutorialAction {
public:
    virtual ~TutorialAction() = default;

    virtual bool Execute() = 0;
};

}  // namespace framework::tutorial
