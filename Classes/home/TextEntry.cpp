/*
 * Builds edit boxes with one shared look, and writes the filtered text back into the box before
 * reading it, so that what the player sees is also what the caller gets.
 */
#include "home/TextEntry.h"

#include "frame/Qv.h"
#include "frame/QvSystem.h"

EditBox* TextEntry::createBox(float width, int maxLength, EditBox::InputMode mode, EditBoxDelegate* delegate) {
    EditBox* box = EditBox::create({width, 50}, "100/091.png");
    box->setCascadeOpacity(true);
    box->setFont(QvSystem::getFontName(), 25);
    box->setTextColor(Qv::getDefaultColor());
    box->setMaxLength(maxLength);
    box->setReturnKey(EditBox::ReturnKey::Done);
    box->setInputMode(mode);
    box->setDelegate(delegate);
    return box;
}

std::string TextEntry::takeFiltered(EditBox* box) {
    box->setText(Qv::rejectBanWord(box->getText()));
    return box->getText();
}
