// Build-time tool: turns the almanac's data files into a C++ table.
//   GenerateContent OUTPUT.cpp content/01.txt ... content/12.txt
// Each data file holds one month and is named for it, 01.txt .. 12.txt; a line
// is "DD имена: <text>" or "DD события: <text>", DD a day of that month (29
// February included); lines starting with "#" are comments and empty lines
// are skipped. A file named otherwise, a day outside its month, a CR line end
// or any other line stops the build with the file (and line) named, before
// the output is written.
#include "engine/CalendarRules.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

bool Fail(const std::string& where, const std::string& why) {
    std::cerr << where << ": " << why << '\n';
    return false;
}

// The month a data file is named for, 0 when its name is not one.
int MonthOfFile(const std::filesystem::path& path) {
    const std::string stem = path.stem().string();
    if (path.extension() != ".txt" || stem.size() != 2 || !std::isdigit(static_cast<unsigned char>(stem[0])) ||
        !std::isdigit(static_cast<unsigned char>(stem[1])))
        return 0;
    const int month = std::stoi(stem);
    return month >= 1 && month <= 12 ? month : 0;
}

bool ReadMonth(const std::filesystem::path& path, std::ostringstream& body) {
    const int month = MonthOfFile(path);
    if (month == 0) return Fail(path.string(), "the file is not named for a month, 01.txt .. 12.txt");
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path.string(), "cannot open");
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = path.string() + ":" + std::to_string(number);
        if (!line.empty() && line.back() == '\r') return Fail(where, "CR in line end");
        if (line.empty() || line[0] == '#') continue;
        static const std::string kNames = " имена: ";
        static const std::string kEvents = " события: ";
        if (line.size() < 3 || !std::isdigit(static_cast<unsigned char>(line[0])) ||
            !std::isdigit(static_cast<unsigned char>(line[1])))
            return Fail(where, "a line starts with the two-digit day");
        const int day = std::stoi(line.substr(0, 2));
        if (day < 1 || day > engine::LeapMonthDays[month])
            return Fail(where, "day " + std::to_string(day) + " is not a day of month " + std::to_string(month));
        const std::string rest = line.substr(2);
        if (rest.rfind(kNames, 0) == 0) {
            body << "    {" << month << ", " << day << ", \"" << Escape(rest.substr(kNames.size())) << "\", {}},\n";
        } else if (rest.rfind(kEvents, 0) == 0) {
            body << "    {" << month << ", " << day << ", {}, \"" << Escape(rest.substr(kEvents.size())) << "\"},\n";
        } else {
            return Fail(where, "expected \" имена: \" or \" события: \" after the day");
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: GenerateContent OUTPUT.cpp MONTH-FILES...\n";
        return 2;
    }
    std::ostringstream body;
    for (int i = 2; i < argc; ++i)
        if (!ReadMonth(argv[i], body)) return 1;
    std::ostringstream out;
    out << "// Generated from almanac/content/*.txt at build time; edit those files.\n"
        << "#include \"almanac/Almanac.h\"\n\nnamespace almanac {\n\n"
        << "const ContentEntry AlmanacContent[] = {\n"
        << body.str() << "    {0, 0, {}, {}}, // end mark, not counted\n};\n"
        << "const std::size_t AlmanacContentSize = sizeof(AlmanacContent) / sizeof(AlmanacContent[0]) - 1;\n\n"
        << "} // namespace almanac\n";
    const std::string text = out.str();
    {
        std::ifstream old(argv[1], std::ios::binary);
        std::ostringstream existing;
        existing << old.rdbuf();
        if (old && existing.str() == text) return 0;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << text;
    return file ? 0 : 1;
}
