// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/SettingsFile.h"

#include "base/Ascii.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include "base/Win32.h"
#else
#include <unistd.h>
#endif

namespace quellmir {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMain = "Main";
constexpr const char* kWindow = "Window";
constexpr const char* kView = "View";
constexpr const char* kRecent = "Recent";
constexpr const char* kOutline = "Outline";
constexpr const char* kDither = "Dither";
// Font= for the user's own font file, FontFile=.
constexpr const char* kFontFile = "file";

constexpr int kStateNormal = 0;
constexpr int kStateMaximized = 1;

Colour readColour(const IniFile& file, const char* key, Colour defaultColour)
{
    const int value = file.readInteger(kWindow, key, static_cast<int>(defaultColour));
    return value >= 0 && value <= static_cast<int>(kWhite) ? static_cast<Colour>(value)
                                                           : defaultColour;
}

bool isWritableFolder(const std::string& folder)
{
#ifdef _WIN32
    // Folder permissions on Windows are access lists that no attribute shows, so try it.
    const fs::path probe = fs::path(folder) / ".Quellmir-write-test";
    const HANDLE handle =
        CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_EXISTS;
    CloseHandle(handle);
    return true;
#else
    // Writing a file there means adding a name to the folder: write and search permission. A
    // read-only mount fails this for root too.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

// File1 to File10.
std::vector<std::string> recentKeys()
{
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < kRecentFileCount; ++i)
        keys.push_back("File" + std::to_string(i + 1));
    return keys;
}

// A value loses its blanks and one pair of quotes around it when read, so a name that starts or
// ends with either is written inside quotes.
std::string quotedIfNeeded(const std::string& name)
{
    const auto edge = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
    if (!name.empty() && (edge(name.front()) || edge(name.back())))
        return '"' + name + '"';
    return name;
}

} // namespace

int readZoom(const IniFile& file)
{
    return file.readInteger(kView, "Zoom", kDefaultZoom);
}

bool readReadArt(const IniFile& file)
{
    return file.readBool(kView, "ReadArt", true);
}

bool readWrap(const IniFile& file)
{
    return file.readBool(kView, "Wrap", false);
}

bool readFitOnOpen(const IniFile& file)
{
    return file.readBool(kView, "Fit", false);
}

std::vector<std::string> readRecentFiles(const IniFile& file)
{
    std::vector<std::string> files = file.readStrings(kRecent, recentKeys());
    std::erase(files, std::string());
    return files;
}

void readSettings(const IniFile& file, SettingsTarget& target)
{
    target.setSaveWindow(file.readBool(kMain, "SaveWindow", true));
    target.setCopy(file.readBool(kMain, "Copy", true));

    target.setWindowLeft(file.readInteger(kWindow, "Left", 5));
    target.setWindowTop(file.readInteger(kWindow, "Top", 5));
    target.setWindowWidth(std::max(file.readInteger(kWindow, "Width", 600), kMinimumWindowWidth));
    target.setWindowHeight(
        std::max(file.readInteger(kWindow, "Height", 400), kMinimumWindowHeight));

    target.setTextColor(readColour(file, "Text", kSilver));
    target.setBackgroundColor(readColour(file, "BkGrnd", kBlack));

    const int state = file.readInteger(kWindow, "State", kStateNormal);
    if (state == kStateNormal)
        target.setWindowState(WindowState::Normal);
    else if (state == kStateMaximized)
        target.setWindowState(WindowState::Maximized);

    if (file.readBool(kMain, "Large", true))
        target.setTextSize(kLargeTextSize);
    if (!file.readBool(kMain, "Icons", true))
        target.applySmallIconSet();
    target.setEsc(file.readBool(kMain, "Esc", true));

    const std::vector<std::string> view =
        file.readStrings(kView, {"Look", "Shades", "Font", "FontFile", "Aspect"});
    target.setTextLook(equalIgnoringAsciiCase(view[0], kOutline) ? TextLook::Outline
                                                                 : TextLook::Raster);
    if (!view[1].empty())
        target.setShades(equalIgnoringAsciiCase(view[1], kDither) ? Shades::Dither : Shades::Flat);
    if (equalIgnoringAsciiCase(view[2], kFontFile)) {
        if (!view[3].empty())
            target.setRasterFont(RasterFont::UserFile, view[3]);
    } else if (const std::optional<RasterFont> font = fontFromName(view[2])) {
        target.setRasterFont(*font, view[3]);
    }
    if (const std::optional<Aspect> aspect = aspectFromName(view[4]))
        target.setAspect(*aspect);
}

void writeSettings(IniFile& file, const SettingsSnapshot& settings)
{
    // The user's configuration folder may not exist yet. When it cannot be made, the first write
    // below reports the file.
    const fs::path folder = fs::path(file.path()).parent_path();
    std::error_code ignored;
    if (!folder.empty())
        fs::create_directories(folder, ignored);

    const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    const auto number = [](auto value) { return std::to_string(static_cast<int>(value)); };
    std::vector<IniFile::Entry> entries{
        {kMain, "SaveWindow", flag(settings.saveWindow)},
        {kMain, "Large", flag(settings.largeText)},
        {kMain, "Icons", flag(settings.largeIcons)},
        {kMain, "Copy", flag(settings.copy)},
        {kMain, "Esc", flag(settings.esc)},
        {kWindow, "Text", number(settings.textColor)},
        {kWindow, "BkGrnd", number(settings.backgroundColor)},
    };
    if (settings.saveWindow && settings.state == WindowState::Normal) {
        entries.push_back({kWindow, "State", number(kStateNormal)});
        entries.push_back({kWindow, "Left", number(settings.left)});
        entries.push_back({kWindow, "Top", number(settings.top)});
        entries.push_back({kWindow, "Width", number(settings.width)});
        entries.push_back({kWindow, "Height", number(settings.height)});
    } else if (settings.saveWindow && settings.state == WindowState::Maximized) {
        // The geometry entries keep the last normal one, which a later restore returns to.
        entries.push_back({kWindow, "State", number(kStateMaximized)});
    }
    // Our own entries go in when they hold something or the file has them already, so that a
    // file written from scratch with nothing of ours to say holds the two sections alone.
    const auto own = [&](const char* section, const std::string& key, const std::string& value,
                         bool isDefault, const std::string& held) {
        if (!isDefault || !held.empty())
            entries.push_back({section, key, value});
    };
    const std::vector<std::string> view = file.readStrings(
        kView, {"Zoom", "Look", "Shades", "Font", "FontFile", "Aspect", "ReadArt", "Wrap", "Fit"});
    own(kView, "Zoom", number(settings.zoom), settings.zoom == kDefaultZoom, view[0]);
    own(kView, "Look", settings.look == TextLook::Outline ? kOutline : "Raster",
        settings.look == TextLook::Raster, view[1]);
    own(kView, "Shades",
        !settings.shades                     ? ""
        : *settings.shades == Shades::Dither ? kDither
                                             : "Flat",
        !settings.shades, view[2]);
    own(kView, "Font",
        !settings.font                           ? ""
        : *settings.font == RasterFont::UserFile ? kFontFile
                                                 : std::string(fontName(*settings.font)),
        !settings.font, view[3]);
    // Like a recent file's, a name no entry can give back is left out.
    const bool fontFileFits = settings.fontFile.size() < IniFile::kReadLimit &&
                              settings.fontFile.find_first_of("\r\n") == std::string::npos;
    own(kView, "FontFile", fontFileFits ? quotedIfNeeded(settings.fontFile) : "",
        settings.fontFile.empty() || !fontFileFits, view[4]);
    own(kView, "Aspect", settings.aspect ? std::string(aspectName(*settings.aspect)) : "",
        !settings.aspect, view[5]);
    own(kView, "ReadArt", flag(settings.readArt), settings.readArt, view[6]);
    own(kView, "Wrap", flag(settings.wrap), !settings.wrap, view[7]);
    own(kView, "Fit", flag(settings.fitOnOpen), !settings.fitOnOpen, view[8]);
    std::vector<std::string> recent;
    for (const std::string& name : settings.recentFiles) {
        const std::string value = quotedIfNeeded(name);
        if (recent.size() < kRecentFileCount && value.size() < IniFile::kReadLimit &&
            name.find_first_of("\r\n") == std::string::npos)
            recent.push_back(value);
    }
    const std::vector<std::string> keys = recentKeys();
    const std::vector<std::string> held = file.readStrings(kRecent, keys);
    for (std::size_t i = 0; i < kRecentFileCount; ++i)
        own(kRecent, keys[i], i < recent.size() ? recent[i] : "", i >= recent.size(), held[i]);
    // One replacement of the file: a second copy closing at once cannot mix its entries in.
    file.writeEntries(entries);
}

std::string settingsFilePath(const std::string& executableDir, const std::string& userConfigDir)
{
    return settingsFilePath(executableDir, userConfigDir, isWritableFolder);
}

std::string settingsFilePath(const std::string& executableDir, const std::string& userConfigDir,
                             const std::function<bool(const std::string& folder)>& isWritable)
{
    const fs::path beside = fs::path(executableDir) / kSettingsFileName;
    const fs::path inUserConfig = fs::path(userConfigDir) / kSettingsFileName;
    std::error_code error;
    if (userConfigDir.empty())
        return beside.string();
    // A file beside an installed copy is no portable copy's: root may write /usr/bin, and a file
    // it left there would be every user's.
    if (isInstalledCopy(executableDir))
        return inUserConfig.string();
    if (fs::exists(beside, error) || isWritable(executableDir))
        return beside.string();
    return inUserConfig.string();
}

bool isInstalledCopy(const std::string& executableDir)
{
    fs::path folder(executableDir);
    if (!folder.has_filename())
        folder = folder.parent_path();
    std::error_code error;
    return folder.filename() == "bin" &&
           fs::exists(folder.parent_path() / "share" / "applications" / "quellmir.desktop", error);
}

} // namespace quellmir
