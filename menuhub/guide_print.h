#pragma once
// The printed check-up result guide: one A4 page of the check-up items with their reference values
// from the judgement criteria and what each test shows. Kept apart from the menu's windows so that
// the page can be drawn on any printer.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace qv {

class Printer;

namespace menuhub {

// The six values of each of the 54 criteria items, trimmed; all blank when the file is missing,
// empty or unreadable. A record another workstation holds is no blank: its refusal passes on, to the
// print's retry. The file is only read: printing never creates it.
using CriteriaTable = std::vector<std::array<std::string, 6>>;
CriteriaTable read_criteria(const std::filesystem::path& path);

struct GuideInput {
    CriteriaTable hantei;
    CriteriaTable hantei_2;
    std::string salt_men;  // the salt-target boxes as typed
    std::string salt_women;
    std::string facility_option;  // "1" prints the facility line
    std::string facility_name;
};

// The reference text of a criteria item from its lower and upper bound (" 3.5～5.0", " 99 以下", ...).
std::string reference_text(const std::string& lower, const std::string& upper);

// Draws the whole page as one document on `printer`. A part that the printer fails to draw is left out
// and the document is still ended. A document that the printer cannot begin, refuses or cannot deliver
// throws the printer's failure, with nothing of it delivered.
void print_guide(Printer& printer, const GuideInput& input);

}  // namespace menuhub
}  // namespace qv
