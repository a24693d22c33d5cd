#include "WindowList.h"

#include "AboutUnit.h"
#include "CalUnit.h"
#include "EasterUnit.h"
#include "HelpUnit.h"
#include "MainUnit.h"
#include "PrnUnit.h"
#include "RepUnit.h"
#include "StyleUnit.h"
#include "YearUnit.h"

const std::vector<ProgramWindow>& WindowList() {
    static const std::vector<ProgramWindow> list{
        {"MainForm", []() -> QWidget* { return MainForm; }},
        {"CalBox", []() -> QWidget* { return CalBox; }},
        {"AboutBox", []() -> QWidget* { return AboutBox; }},
        {"CalForm", []() -> QWidget* { return CalForm; }},
        {"HelpBox", []() -> QWidget* { return HelpBox; }},
        {"RepBox", []() -> QWidget* { return RepBox; }},
        {"EasterForm", []() -> QWidget* { return MainForm->EasterWindow(); }},
        {"StyleForm", []() -> QWidget* { return MainForm->StyleWindow(); }},
        {"YearForm", []() -> QWidget* { return MainForm->YearWindow(); }},
    };
    return list;
}
