// The names shared between UNDO_WINDOW and the main window's Undo button in
// resources/windows and the code.
#pragma once

#include <string_view>

inline constexpr std::string_view undo_window_resource = "TQ.DAT~UNDO_WINDOW";

// TQ_WINDOW: "Undo last roster change", enabled while a rewrite of tqd.dat is kept.
inline constexpr std::string_view undo_button_field = "UNDO_BUTTON";
// UNDO_WINDOW: what changed in tqd.dat since the rewrite, and the question.
inline constexpr std::string_view undo_question_field = "UNDO_QUESTION";
