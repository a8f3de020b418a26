#pragma once

#include "engine/ui/EditBox.h"
#include "frame/QvCommon.h"

/// The edit boxes of the home screens.
namespace TextEntry {

/// One line in the game font, with a "done" key. The delegate must outlive the box.
EditBox* createBox(float width, int maxLength, EditBox::InputMode mode, EditBoxDelegate* delegate);
/// Passes the box's text through the banned-word filter, in the box too, and gives it.
std::string takeFiltered(EditBox* box);

}  // namespace TextEntry
