// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/IniFile.h"
#include "view/GlyphStyle.h"
#include "view/TextLook.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quellmir {

// A colour as the settings file and the view hold it: 0x00BBGGRR (red in the lowest byte).
using Colour = std::uint32_t;

inline constexpr Colour kSilver = 0xC0C0C0; // 12632256
inline constexpr Colour kBlack = 0;
inline constexpr Colour kWhite = 0xFFFFFF; // the largest plain colour

inline constexpr const char* kSettingsFileName = "Quellmir.ini";

// The main window cannot be made smaller than this, in pixels, whatever the file says.
inline constexpr int kMinimumWindowWidth = 490;
inline constexpr int kMinimumWindowHeight = 100;
// The view's font size while Main/Large is on; off, it keeps its design size of 12.
inline constexpr int kLargeTextSize = 14;

enum class WindowState { Normal, Maximized, Minimized };

// The view's zoom in percent, and how many recently opened files are kept.
inline constexpr int kDefaultZoom = 100;
inline constexpr std::size_t kRecentFileCount = 10;

// The main window as reading the settings file changes it. readSettings calls these one at a
// time in the file's reading order, each as soon as its value is read, so a window applying them
// as they come sees the same steps as the reader.
class SettingsTarget {
public:
    virtual ~SettingsTarget() = default;

    virtual void setSaveWindow(bool on) = 0;
    virtual void setCopy(bool on) = 0;
    // The outer rectangle in pixels; left and top may put the window off the screen, width and
    // height come already raised to the minimum size.
    virtual void setWindowLeft(int left) = 0;
    virtual void setWindowTop(int top) = 0;
    virtual void setWindowWidth(int width) = 0;
    virtual void setWindowHeight(int height) = 0;
    // Always a plain colour (0 to kWhite).
    virtual void setTextColor(Colour colour) = 0;
    virtual void setBackgroundColor(Colour colour) = 0;
    // Normal or Maximized; not called for a stored state that is neither, which leaves the window
    // as it is. A maximized window restores to the geometry set before.
    virtual void setWindowState(WindowState state) = 0;
    // Called with kLargeTextSize only while Main/Large is on.
    virtual void setTextSize(int size) = 0;
    // Called only while Main/Icons is off; otherwise the large set stays.
    virtual void applySmallIconSet() = 0;
    virtual void setEsc(bool on) = 0;
    // From the View section, after Main and Window.
    virtual void setTextLook(TextLook look) = 0;
    // Called only when the file has Shades; without it the look's own are drawn.
    virtual void setShades(Shades shades) = 0;
    // Called only when the file names a font: a UserFile font with its file.
    virtual void setRasterFont(RasterFont font, const std::string& file) = 0;
    // Called only when the file has Aspect.
    virtual void setAspect(Aspect aspect) = 0;
};

// What the main window has to save at exit. The defaults are a first start's.
struct SettingsSnapshot {
    bool saveWindow = true;
    bool largeText = true;  // the view's font size is kLargeTextSize
    bool largeIcons = true; // the toolbar shows the large icon set
    bool copy = true;
    bool esc = true;
    Colour textColor = kSilver;
    Colour backgroundColor = kBlack;
    WindowState state = WindowState::Normal;
    // The outer rectangle in pixels; saved only while the window is normal.
    int left = 5;
    int top = 5;
    int width = 600;
    int height = 400;
    // Our own sections, after the two above: [View] Zoom, Look, Shades, Font, FontFile and
    // Aspect, and [Recent] File1 to File10. Shades, font and aspect the user never chose are
    // left to the look and to each file.
    int zoom = kDefaultZoom;
    TextLook look = TextLook::Raster;
    std::optional<Shades> shades{};
    std::optional<RasterFont> font{};
    std::string fontFile{}; // the user's font file, kept while another font is chosen
    std::optional<Aspect> aspect{};
    // Assistive technology hears each picture as one line.
    bool readArt = true;
    // Wrap=1: prose wraps to the view. Fit=1: the window fits the art of each file opened.
    bool wrap = false;
    bool fitOnOpen = false;
    std::vector<std::string> recentFiles{}; // newest first
};

// Reads the settings file and hands each value to target as soon as it is read, in this order:
// SaveWindow, Copy, Left, Top, Width, Height, Text, BkGrnd, State, Large, Icons, Esc, then View's
// Look (Raster or Outline), Shades (Flat or Dither), Font (vga8, vga9, ega, vga50, mda, console,
// or file for the FontFile one) and Aspect (square or dos). Missing entries, a missing file and
// values of View it does not know give the defaults (a Shades value it does not know reads as
// Flat); nothing is written.
void readSettings(const IniFile& file, SettingsTarget& target);

// [View] Zoom, kDefaultZoom when missing. The view takes the level nearest to it.
int readZoom(const IniFile& file);
// [View] ReadArt, on when missing: whether assistive technology hears a picture as one line.
bool readReadArt(const IniFile& file);
// [View] Wrap and Fit, off when missing.
bool readWrap(const IniFile& file);
bool readFitOnOpen(const IniFile& file);
// [Recent] File1 to File10, newest first, empty and missing entries left out.
std::vector<std::string> readRecentFiles(const IniFile& file);

// Writes the Main entries (SaveWindow, Large, Icons, Copy, Esc), the colours, and then, only
// while saveWindow is on, State and the geometry of a normal window or State alone of a
// maximized one (a minimized window writes neither), then [View] Zoom, Look, Shades, Font,
// FontFile, Aspect, ReadArt, Wrap and Fit and [Recent] File1 to File10, each where it differs from
// the default (100, Raster, none chosen, 1, off, off, no file) or the file has it already (a name
// no entry can give back, one with a line break or longer than a value, is left out). Creates the
// file's folder first when it is missing (the user's configuration folder on a first start). The
// entries go in as one replacement of the file, made while a lock keeps a second copy of the
// program from writing between its read and its write; a failing write throws its Error and leaves
// the file as it was.
void writeSettings(IniFile& file, const SettingsSnapshot& settings);

// Whether the executable is an installed copy: its folder is a bin/ with the install's share/
// beside it (share/applications/quellmir.desktop there), as `cmake --install` and the package lay
// it out, for the system (/usr, /usr/local) or for one user (~/.local).
bool isInstalledCopy(const std::string& executableDir);

// Where the settings file lives. An installed copy keeps each user's in userConfigDir (which
// writeSettings creates on the first exit), root's too, whatever the executable's folder holds.
// Any other copy is portable: kSettingsFileName in the executable's folder, so that it carries its
// settings along; but when that folder is not writable and holds no settings file yet, in
// userConfigDir. An empty userConfigDir keeps the file beside the executable.
std::string settingsFilePath(const std::string& executableDir, const std::string& userConfigDir);
// The same with the writability check given, for tests that cannot make a folder read-only.
std::string settingsFilePath(const std::string& executableDir, const std::string& userConfigDir,
                             const std::function<bool(const std::string& folder)>& isWritable);

} // namespace quellmir
