#pragma once

namespace game::facilities {

// What a facility mediator does on selection and purchase, by whether its facility is bought.
class IFacilityState {
public:
    virtual ~IFacilityState() = default;

    virtual void Select() = 0;
    virtual void Unselect() = 0;
    virtual void Buy() = 0;
};

}  // namespace game::facilities
