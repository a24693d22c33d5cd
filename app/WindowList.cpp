#include "WindowList.h"

#include "MainCommands.h"
#include "Program.h"

const std::vector<ProgramWindow>& WindowList() {
    static const std::vector<ProgramWindow> list = [] {
        std::vector<ProgramWindow> windows = StartUpWindows();
        for (const MainCommand& command : MainCommands())
            if (command.window) windows.push_back({command.windowName, command.window});
        return windows;
    }();
    return list;
}
