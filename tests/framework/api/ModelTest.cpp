#include "framework/api/Model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace framework::api {
namespace {

// A model that reports its changes as the shop items do.
class PayloadModel : public Model {
public:
    void Rebuild() { RaiseUpdate("payload"); }
};

TEST(ModelTest, ListenersHearTheNameOfTheChangedProperty) {
    PayloadModel model;
    IModel& observed = model;
    std::vector<std::string> heard;
    const auto id = observed.Update().Add([&](const std::string& name) { heard.push_back(name); });
    model.Rebuild();
    observed.OnUpdateModel("payload");  // the base hook raises nothing
    observed.Update().Remove(id);
    model.Rebuild();
    EXPECT_EQ(heard, std::vector<std::string>{"payload"});
}

}  // namespace
}  // namespace framework::api
