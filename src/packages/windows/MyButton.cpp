#include "packages/windows/MyButton.h"

#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/windows/UIExtension.h"
#include "packages/windows/WindowController.h"

namespace Corvex {

void MyButton::OnCreated() {
    if (!button) button = Self().Find<Button>();
    if (!button) button = Self().Add<Button>();
    Listen(button->onClickAuthored, &MyButton::OnButtonClick);
}

void MyButton::Initialized(const std::string& name, Sprite sprite, Action click, Action second, bool isActiveButton,
                           bool isAd) {
    Bind(std::move(click), std::move(second));
    SetText(name);
    if (sprite) _icon->sprite = std::move(sprite);
    ShowState(isActiveButton, isAd);
}

void MyButton::Initialized(float amount, Sprite sprite, Action click, Action second, bool isActiveButton, bool isAd) {
    Bind(std::move(click), std::move(second));
    if (amount != 0) {
        _textobject->SetText(UIExtension::GetNumber(amount));
    } else {
        SetText(freeText);
    }
    _icon->sprite = std::move(sprite);
    ShowState(isActiveButton, isAd);
}

void MyButton::Initialized(Action click, Action second) {
    Bind(std::move(click), std::move(second));
    SetText(Self().name);
}

void MyButton::Initialized(Action click, Action close, bool isActiveButton) {
    Bind(std::move(click), std::move(close));
    SetIntractable(isActiveButton);
}

void MyButton::Initialized(const std::string& name) {
    SetText(name);
    button->Self().Hide();
}

void MyButton::Initialized(float amount) {
    _textobject->SetText(UIExtension::GetNumber(amount));
    button->Self().Hide();
}

void MyButton::Bind(Action click, Action second) {
    ButtonState(true);
    NoAction();
    if (click) Listen(button->onClick, std::move(click));
    if (second) Listen(button->onClick, std::move(second));
    button->Self().Show();
}

void MyButton::ShowState(bool isActiveButton, bool isAd) {
    SetIntractable(isActiveButton);
    _filledImg->Self().SetActive(isAd && !isActiveButton);
}

void MyButton::ShowWaiting(bool isAd) {
    deactivebtn();
    if (isAd && _loading) _loading->Hide();
    button->Self().Show();
    _filledImg->Self().Hide();
}

void MyButton::FillBtn(float amount) {
    _filledImg->SetFill(amount);
    ShowState(_filledImg->Fill() == 1, false);
}

void MyButton::SetIntractable(bool interactable) {
    if (button) button->interactable = interactable;
    if (_loading) _loading->SetActive(!interactable);
    if (_filledImg) _filledImg->Self().SetActive(!interactable);
}

void MyButton::SetText(const std::string& name) {
    if (!name.empty() && _text) _text->SetText(name);
}

void MyButton::ClosePanel() {
    WindowController::CloseCurrentDialog();
}

void ButtonShowWindow::OnButtonClick() {
    WindowController::ShowDialogAsync(UIToShow, UIShowType);
}

void GotoScene::LoadScene() {
    Scenes::Load(sceneName);
}

void GotoScene::OnUpdate() {
    if (useKeyCode && Input::BackPressed()) LoadScene();
}

} // namespace Corvex
