// The forms of the names the name days use: for each name, the one form the
// almanac's lists write (the civil form where Russian has one in common use,
// else the church form), then its other forms, which the lists never write.
// A search by name takes any form to the name the lists hold; the almanac's
// own check keeps a new name out of the lists until it is placed here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace almanac {

// One name per entry, blanks between entries; in an entry the form the lists
// write comes first, the other forms after a "/" each.
extern const std::string_view NameFormsTable;

// Every form of a name, the written form first.
struct NameForms {
    std::vector<std::string_view> forms;
    std::string_view written() const { return forms.front(); }
};

// The name whose forms hold `name` (UTF-8), with its letters in any case and
// «е» for «ё»; none for a name the table does not hold.
std::optional<NameForms> FormsOfName(std::string_view name);

// Every name of the table, each form once, in the table's order.
std::vector<NameForms> AllNameForms();

} // namespace almanac
