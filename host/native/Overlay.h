#pragma once

#include <functional>
#include <string>
#include <vector>

/// What a phone's system would draw over the game. It lies on top of the running scene, and goes with it.
namespace overlay {

inline constexpr int kDismissed = -1;

/// Replaces the last toast, and fades after a few seconds.
void showToast(const std::string& text);
/// A modal sheet, in place of the last one. It answers once, with the index of the tapped button or `kDismissed`.
void showSheet(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> answer);
/// Removes the sheet without an answer.
void closeSheet();

}  // namespace overlay
