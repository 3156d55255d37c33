/*
 * Builds the message box and the yes-or-no question on a shared dialog body, to which each adds
 * its own buttons and their handlers. Title and message stay empty until FullFill is called.
 */
#include "content/windows/DialogWindows.h"

#include "content/windows/PopupFrame.h"

namespace Quillmont {
namespace {

// Returns the body so that the caller can add buttons to it. The frame is a local, but its body is
// a reference into the object tree and stays valid.
RectTransform& AddDialog(Popup& popup) {
    const PopupFrame frame = AddPopupFrame(popup, {}, 310, 460);
    popup.titleText = frame.title.Self().Get<Text>();
    // The 86 kept free below hold buttons of 68 raised by 2, with 16 to spare.
    const Image& card = AddShape(frame.body, "card", Place::Fill(0, 4, 0, 86), Theme::Get().row);
    popup.messageText = AddText(card, "message", Place::Fill(16), "", Theme::Get().body.Sized(24));
    return frame.body;
}

void BuildOkPopup(Object& root) {
    auto& popup = root.Add<OkPopup>();
    AddPlainButton(AddDialog(popup), "ok", Place::Bottom(0, 2, 200, 68), "Ok")
        .button->onClickAuthored.Add(popup, &OkPopup::OkButtonClicked);
}

void BuildYesNoPopup(Object& root) {
    auto& popup = root.Add<YesNoPopup>();
    const RectTransform& body = AddDialog(popup);
    AddPlainButton(body, "no", Place::BottomLeft(12, 2, 196, 68), "No", Tone::Red)
        .button->onClickAuthored.Add(popup, &YesNoPopup::NoButtonClicked);
    AddPlainButton(body, "yes", Place::BottomRight(12, 2, 196, 68), "Yes")
        .button->onClickAuthored.Add(popup, &YesNoPopup::YesButtonClicked);
}

// Works for whichever popup has a FullFill taking two texts.
template <class P>
void FillSample(P& popup) {
    popup.FullFill(LocalizationManager::GetTranslatedText(WordIDs::Profile),
                   LocalizationManager::GetTranslatedText(WordIDs::ChangeCompanyName));
}

} // namespace

void RegisterDialogWindows() {
    RegisterWindow<OkPopup>(WindowType::OkPopup, BuildOkPopup, FillSample<OkPopup>);
    RegisterWindow<YesNoPopup>(WindowType::YesNoPopup, BuildYesNoPopup, FillSample<YesNoPopup>);
}

} // namespace Quillmont
