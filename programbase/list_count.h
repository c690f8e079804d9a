#pragma once
// The list count: how many rows a program's list shows at most, kept in its list-count file.
#include <string>
#include <string_view>

namespace qv {

class Runtime;

// Asks for a new list count, `current` offered: Cancel keeps `current`, an empty answer is refused with
// the refusal sound and asked again. The value as typed decides the bounds (above 2000 gives "2000",
// below 1 "50"); a value between is rounded to a whole number.
enum class ListCountForm { Whole, AsTyped };  // AsTyped: a value between the bounds is kept as typed
enum class EmptyAnswerSound { Refusal, Beep };
inline constexpr std::string_view kListCountPrompt = "リストに表示する最大件数を入力して下さい。";
std::string ask_list_count(Runtime& rt, std::string_view current, ListCountForm form = ListCountForm::Whole,
                           EmptyAnswerSound empty = EmptyAnswerSound::Refusal,
                           std::string_view prompt = kListCountPrompt);

}  // namespace qv
