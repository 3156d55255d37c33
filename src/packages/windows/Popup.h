#pragma once

#include "packages/windows/Window.h"

namespace Engine {
class Text;
}

namespace Corvex {

/// A window whose card grows when it is made and shrinks before it closes.
class Popup : public Window {
public:
    /// What the close button does. An override adds its own work to `ShrinkPanel`.
    virtual void ClosePanel() { ShrinkPanel(); }

    Ref<Object> panel;
    Ref<Text> titleText;
    Ref<Text> messageText;
    bool unscaledTime = false;      ///< The card moves also while the game stands still.
    float grownScale = 1;           ///< The card's size once it has grown.
    Notification<> _resultCallback; ///< Raised when the popup closes.

protected:
    void OnCreated() override;
    /// An override calls its base.
    void OnClose() override { _resultCallback(); }

    /// Takes no more presses, shrinks the card, closes, and then runs `afterwards`. Returns false, and does nothing,
    /// if the popup is on its way out already.
    bool ShrinkPanel(std::function<void()> afterwards = {});
    /// A text that is not given stays as the template has it.
    void SetTexts(const std::optional<std::string>& title, const std::optional<std::string>& message);
};

/// The outcomes of most popups.
enum class PopupResult { Close, afterAd };

/// A popup that tells its opener how it ended.
template <class T = PopupResult>
class WindowWithResult : public Popup {
public:
    using Result = T;
    using OnResult = std::function<void(T)>;

    /// A callback replaces the one that was given before.
    void FullFill(const std::optional<std::string>& title, const std::optional<std::string>& message,
                  OnResult onResult = {}) {
        SetTexts(title, message);
        if (!onResult) return;
        _resultCallback.Remove(_listener);
        _listener = Listen(_resultCallback, [this, onResult = std::move(onResult)] { onResult(resultData); });
    }
    void SetResultData(T result) { resultData = result; }

protected:
    void CloseWith(T result) {
        SetResultData(result);
        Close();
    }

    T resultData{};

private:
    ListenerId _listener = ListenerId::None;
};

} // namespace Corvex
