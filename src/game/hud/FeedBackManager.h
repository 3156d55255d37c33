#pragma once

#include <vector>

#include "game/Quillmont.h"

namespace Engine {
class Text;
}

namespace Quillmont {

/// A "+25" that rises from its holder and fades. It is free while its object is hidden.
class TokenCollectFeedback final : public Component {
public:
    void PlayTokenCollectFeedback(int amount);

    Ref<Text> _tokenText;
    float finalPosition = 80; ///< How far it rises, in canvas pixels.
    float duration = 1;       ///< Seconds of the rise; the label is gone after 1.2.
    Color defaultColor;
};

/// Shows what was just collected. When all of its labels are busy it shows nothing.
class FeedBackManager final : public Component {
public:
    void PlayTokenCollectFeedback(int amount) { PlayFirstFree(listCashTokenCollect, amount); }
    void PlayTokenCollectFeedbackGem(int amount) { PlayFirstFree(listGemTokenCollect, amount); }

    using Labels = std::vector<Ref<TokenCollectFeedback>>;
    Labels listCashTokenCollect;
    Labels listGemTokenCollect;

private:
    static void PlayFirstFree(const Labels& labels, int amount);
};

} // namespace Quillmont
