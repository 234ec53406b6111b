#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Math.h"
#include "support/core/TempDirectory.h"
#include "support/desktop/ChildProcess.h"

/// An X server in memory, one screen of a fixed size, and the pointer and keyboard of a person at it. A window as large
/// as the screen fills it, since no window manager moves it. Throws, saying what to install, when the X tools are not
/// there. Nothing that it does reaches another X server: it throws, naming the display, when another holds the display
/// (or every display that it may take) at the start, and at any later step once its own server has ended. Its server
/// leaves no lock file, so a tool that looks for a free display by the locks does not see that it holds one.
class VirtualDesktop {
public:
    struct Picture {
        IVec2 size{};
        /// 0xRRGGBB, row by row.
        std::vector<uint32_t> pixels;

        [[nodiscard]] uint32_t At(IVec2 point) const { return pixels.at(point.y * size.x + point.x); }
        /// Whether each channel there is at least this bright.
        [[nodiscard]] bool IsBright(IVec2 point, int least = 235) const;
    };

    /// Displays in a row, from the first.
    struct Displays {
        int first = 0;
        int count = 1;
    };

    /// On that display alone.
    VirtualDesktop(int display, IVec2 size) : VirtualDesktop(Displays{.first = display}, size) {}
    /// On the first of them that no other X server holds, so that runs beside each other each find one.
    VirtualDesktop(Displays displays, IVec2 size);

    [[nodiscard]] int Display() const { return _display; }

    /// The process of its X server.
    [[nodiscard]] pid_t ServerId() const { return _server->Id(); }

    /// `DISPLAY=:N`, for the programs that are to show on it.
    [[nodiscard]] std::string Variable() const { return "DISPLAY=" + _name; }

    void Click(IVec2 point) const;
    /// Turns the wheel there, by notches towards the end of a list.
    void Scroll(IVec2 point, int notches) const;
    /// Keys by their X names, such as Left or grave.
    void Press(const std::string& key) const;
    void Hold(const std::string& key) const;
    void Release(const std::string& key) const;
    [[nodiscard]] Picture Capture() const;

    /// Gives the keyboard's focus to the window of that title, as a person's click on it would where a window manager
    /// hands the focus out. Throws when there is none.
    void Focus(const std::string& title) const;
    /// Opens a small window of another program in the bottom right corner, of `OTHER_WINDOW`, and gives it the focus,
    /// as a person who turns to another program. It closes when the process goes.
    [[nodiscard]] std::unique_ptr<ChildProcess> OpenOtherWindow() const;
    static constexpr IVec2 OTHER_WINDOW{120, 120};

private:
    void Tool(const std::vector<std::string>& arguments) const;
    /// Runs an X client on this display and returns what it wrote.
    std::string Run(const std::vector<std::string>& command) const;
    void RequireServer() const;
    /// Starts the server there, or says why another holds the display.
    std::optional<std::string> StartServer(int display, IVec2 size);

    int _display = 0;
    std::string _name;
    /// Holds the server's output, which says why it could not start.
    TempDirectory _folder;
    std::unique_ptr<ChildProcess> _server;
};
