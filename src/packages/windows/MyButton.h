#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "packages/Corvex.h"
#include "packages/windows/WindowType.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Corvex {

/// A button that a popup sets up in one call per state. Each call that takes actions replaces the earlier ones.
class MyButton : public Component {
public:
    using Action = std::function<void()>;

    /// Labelled. An empty name or sprite leaves that part as it is.
    void Initialized(const std::string& name, Sprite sprite, Action click, Action second, bool isActiveButton,
                     bool isAd);
    /// Priced; an amount of 0 reads `freeText`.
    void Initialized(float amount, Sprite sprite, Action click, Action second, bool isActiveButton, bool isAd);
    /// Labelled with its object's name.
    void Initialized(Action click, Action second);
    void Initialized(Action click, Action close, bool isActiveButton);
    // These two write the label and hide the button.
    void Initialized(const std::string& name);
    void Initialized(float amount);
    /// Waiting. A template, so that no text or number turns into the flag.
    void Initialized(std::same_as<bool> auto isAd) { ShowWaiting(isAd); }

    void FillBtn(float amount);
    /// The gauge and the loading mark show while it is not interactable.
    void SetIntractable(bool interactable);
    void ButtonState(bool shown) { Self().SetActive(shown); }
    void ButtonIntractiveState(bool interactable) { button->interactable = interactable; }
    void deactivebtn() { ButtonIntractiveState(false); }
    void NoAction() { button->RemoveAllListeners(); }
    void SetText(const std::string& name);
    void ClosePanel();

    Ref<Button> button;
    Ref<Text> _text;
    Ref<Text> _textobject; ///< Shows the amount; it may be the label itself.
    Ref<Image> _icon;
    Ref<Image> _filledImg;
    Ref<Object> _loading;
    std::string freeText = "Free";

protected:
    void OnCreated() override;
    virtual void OnButtonClick() {}

private:
    void Bind(Action click, Action second);
    void ShowState(bool isActiveButton, bool isAd);
    void ShowWaiting(bool isAd);
};

/// Closes the current window.
class ButtonCloseWindow final : public MyButton {
    void OnButtonClick() override { ClosePanel(); }
};

/// Opens a window that needs no filling.
class ButtonShowWindow final : public MyButton {
public:
    WindowType UIToShow{};
    WindowShowType UIShowType{};

private:
    void OnButtonClick() override;
};

/// Loads a scene at once, when it is told to or on the back key.
class GotoScene final : public Component {
public:
    void LoadScene();

    std::string sceneName;
    bool useKeyCode = false;

private:
    void OnUpdate() override;
};

/// Sets off the `GotoScene` of its object.
class GotoSceneButton final : public MyButton {
    void OnButtonClick() override { Self().Get<GotoScene>().LoadScene(); }
};

} // namespace Corvex
