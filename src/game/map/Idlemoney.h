// Waits for idle income, which gives the button its counting and its payment.
#pragma once

#include <string>

#include "game/Quillmont.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class OfficeBuilding;

/// The button over a map building that shows the idle income waiting for its office and collects it.
class Idlemoney : public Component {
public:
    int amount = 0;
    int addedValue = 0;
    int capacity = 0;
    Ref<OfficeBuilding> building;
    Ref<Text> showAmount;
    Ref<Image> timerFiller;
    std::string cashSprite = "cash";
    int officeIndex = 0; ///< The office's position in the list of offices.
};

} // namespace Quillmont
